#pragma once
// Exception raisers behind the null-pointer and expression checks of the whole system.
// Each Throw takes the text of the tested expression, the source file and the line, and never returns.

#include <stdexcept>
#include <string>

// Throws ArtException of type 272000004 (a required object is missing) with an empty text.
struct NullPointerRaiser
{
    [[noreturn]] static void Throw(const char* expression, const char* file, unsigned int line);
};

// Throws ArtException of type 272000005 (a pointer is not valid) with an empty text.
struct BadPointerRaiser
{
    [[noreturn]] static void Throw(const char* expression, const char* file, unsigned int line);
};

// Throws Exception with the message "Expression <expression> failed in <file>, line: <line>".
template <class Exception>
struct StdRaiser
{
    [[noreturn]] static void Throw(const char* expression, const char* file, unsigned int line)
    {
        throw Exception(std::string("Expression ") + expression + " failed in " + file + ", line: " +
                        std::to_string(line));
    }
};

// Throws through NullPointerRaiser when the pointer is null.
#define ZK_THROW_IF_NULL(pointer)                                                                  \
    do {                                                                                           \
        if (!(pointer))                                                                            \
            ::NullPointerRaiser::Throw(#pointer, __FILE__, __LINE__);                              \
    } while (false)

// Throws std::runtime_error "Expression <expression> failed in <file>, line: <n>" when the expression is false.
#define ZK_THROW_UNLESS(expression)                                                                \
    do {                                                                                           \
        if (!(expression))                                                                         \
            ::StdRaiser<std::runtime_error>::Throw(#expression, __FILE__, __LINE__);               \
    } while (false)
