#pragma once
// The help manager opens the program's help book: its index, or the topic of a help context (a command or a
// dialog number, mapped to topics by the book). F1, the help buttons of dialogs and the Help menu all end in
// doCommand.
//
// The book is "<main folder>Manual/Vesmara Help.htb", a zipped HTML help book; the entries of its contents file
// carry the context numbers as their "ID".

#include <memory>
#include <string>

class wxHtmlHelpController;

class HelpManager
{
public:
    static constexpr int kContentsCommand = 801;
    static constexpr int kCurrentModeCommand = 803;

    static HelpManager& instance();
    ~HelpManager();

    // Makes the help viewer ready (once).
    void initialize();
    // Closes the help windows and the viewer.
    void terminate();

    std::string getHelpFile() const;
    // Shows the index; false (after message 272003807) when the book does not exist.
    bool showIndex();
    // Shows the topic of a context. With "Display Help Id" on the number is shown first and Cancel stops. A
    // missing book is reported; a context the book does not know is reported (unless it is -1) and OK shows the
    // index instead. True when the topic was shown.
    bool showContext(int context);
    // 801 shows the index, 803 the topic of the context; then the messages held back are shown.
    void doCommand(int command, int context);

    // The help context of the last highlighted command, which F1 opens when no dialog is active.
    int getCommandHelpContext() const { return mCommandHelpContext; }
    void setCommandHelpContext(int context) { mCommandHelpContext = context; }
    bool isWindowOpen() const { return mWindowOpen; }
    // The folder the book is looked for in (tests point it elsewhere).
    void setManualFolder(const std::string& folder) { mManualFolder = folder; }

private:
    HelpManager();
    bool loadBook(int reportLine);

    std::string mManualFolder;
    std::string mHelpTitle = "Vesmara Help";
    bool mInitialized = false;
    bool mWindowOpen = false;
    int mCommandHelpContext = 0;
    std::unique_ptr<wxHtmlHelpController> mController;
    std::string mLoadedBook;
};
