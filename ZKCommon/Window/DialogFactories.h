#pragma once
// The factories through which the libraries open property dialogs, default-settings dialogs and previews
// that only the program implements. The program derives one class from each: its constructor installs the
// instance with setFactory(this), its destructor removes it with setFactory(nullptr). getFactory is for the
// code that opens these dialogs; using it while no factory is installed throws std::logic_error.

class BaseObject;
class Edit;
class TrelmViewBase;
class coreWindow;

class DisplayPreview
{
public:
    static DisplayPreview& getFactory();
    // Draws a preview of the object in the target window for the view; answers the preview's result.
    virtual int display(BaseObject& object, coreWindow* target, TrelmViewBase* view, bool flag) = 0;

protected:
    DisplayPreview() = default;
    virtual ~DisplayPreview() = default;
    static void setFactory(DisplayPreview* factory);

private:
    static DisplayPreview* sFactory;
};

class DoPropertiesDialog
{
public:
    static DoPropertiesDialog& getFactory();
    // Opens the object's property dialog over the parent; answers the dialog's result.
    virtual int doDialog(BaseObject& object, Edit* edit, coreWindow* parent) = 0;

protected:
    DoPropertiesDialog() = default;
    virtual ~DoPropertiesDialog() = default;
    static void setFactory(DoPropertiesDialog* factory);

private:
    static DoPropertiesDialog* sFactory;
};

class DoDefaultPropertiesDialog
{
public:
    static DoDefaultPropertiesDialog& getFactory();
    // Opens the default-settings dialog of the defaults' kind; the three values are passed on to it.
    // Greater than 0 when the user accepted.
    virtual int doDialog(BaseObject& defaults, int first, int second, int third) = 0;

protected:
    DoDefaultPropertiesDialog() = default;
    virtual ~DoDefaultPropertiesDialog() = default;
    static void setFactory(DoDefaultPropertiesDialog* factory);

private:
    static DoDefaultPropertiesDialog* sFactory;
};
