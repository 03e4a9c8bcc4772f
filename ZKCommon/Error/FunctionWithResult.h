#pragma once
// A callable without arguments that stores the result of a function in a shared cell: copies share the cell,
// so a caller reads the result after a copy has run elsewhere (for example on the user-interface thread).

#include <functional>
#include <memory>

template <class T>
class FunctionWithResult
{
public:
    explicit FunctionWithResult(std::function<T()> function)
        : mResult(std::make_shared<T>()), mFunction(std::move(function))
    {
    }

    void operator()() const { *mResult = mFunction(); }

    const T& getResult() const { return *mResult; }

private:
    std::shared_ptr<T> mResult;
    std::function<T()> mFunction;
};
