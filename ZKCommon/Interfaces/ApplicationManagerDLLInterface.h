#pragma once
// ApplicationManagerDLLInterface: the application object as the libraries see it. The program's application
// class implements it and installs itself at start-up; the libraries reach it through
// getApplicationManager(), which is null until then (and in tests that install no fake).

#include <functional>
#include <string>
#include <unordered_map>

class CADObject;
class drawingContext;
class NVPublisher;
class TextMacroManager;
class UserDefMacro;
class basePlan;
class TrelmViewBase;
class picture;
class pictIO;
template <class T>
class SequencedArray;

class ApplicationManagerDLLInterface
{
public:
    virtual ~ApplicationManagerDLLInterface() = default;

    // The view of the active document window, or null when no view is open.
    virtual TrelmViewBase* getFrontView() const = 0;
    // The program's title with its version, as plans record who wrote them; empty by default.
    virtual std::string getTitleText() const;

    // ---- Reading plans of old versions
    // Converts the CAD objects of a plan just read from a stream of the given version (old outline kinds
    // become their current form); nothing by default.
    virtual void convertLegacyCADItems(SequencedArray<CADObject*>& items, int version);
    // Reads the next CAD object of an old record file for the drawing into `object`; false at the end of the
    // block, of the file or at a record it does not know (none by default).
    virtual bool readLegacyCADObject(pictIO& io, picture& drawing, CADObject*& object);
    // The text of a text box read from a file older than version 1655 with its macros renamed from their old
    // spelling (the text box's plan may be null); the text unchanged by default.
    virtual std::string convertLegacyTextMacros(const std::string& text, basePlan* plan);

    // ---- Text macros
    // Gives the publisher whose named values a text's macros name (or null), asked when a macro needs it.
    using PublisherSource = std::function<const NVPublisher*()>;
    using UserMacroCollector = std::unordered_map<std::string, UserDefMacro>;
    // The text with its macros resolved for the owner object (null: none): keywords, then the named values of
    // the source's publisher, then the user-defined macros of `macros` (null: those of the owner's document).
    // Every user-defined macro used is entered in `collector` when one is given. The text unchanged by
    // default.
    virtual std::string resolveTextMacros(const std::string& text, const CADObject* owner,
                                          const TextMacroManager* macros, const PublisherSource& source,
                                          UserMacroCollector* collector);
    // The text of a text box with its macros resolved while drawing in `dc` (null: outside a drawing) for the
    // plan (may be null): keywords, then the named values of the referenced publisher (the object an attached
    // arrow points at) and of the owner publisher, then the user-defined macros of `macros` (null: the
    // plan's). An empty source gives no publisher. Every user-defined macro used is entered in `collector`
    // when one is given. The text unchanged by default.
    virtual std::string resolveTextObjectMacros(const std::string& text, drawingContext* dc, basePlan* plan,
                                                const TextMacroManager* macros, const PublisherSource& referenced,
                                                const PublisherSource& owner, UserMacroCollector* collector);
    // A label text of an old file with every macro of the old label vocabulary renamed (still between percent
    // signs); the text unchanged by default.
    virtual std::string convertLegacyLabelText(const std::string& text, const CADObject* owner,
                                               const PublisherSource& source);

protected:
    ApplicationManagerDLLInterface() = default;
    ApplicationManagerDLLInterface(const ApplicationManagerDLLInterface&) = default;
    ApplicationManagerDLLInterface& operator=(const ApplicationManagerDLLInterface&) = default;
};

// The installed application object, or null.
ApplicationManagerDLLInterface* getApplicationManager();
// Installs the application object (null removes it). The caller keeps ownership.
void setApplicationManager(ApplicationManagerDLLInterface* application);
