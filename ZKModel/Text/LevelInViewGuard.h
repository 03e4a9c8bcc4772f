#pragma once
// LevelInViewGuard: a text box that stays level in a turned view is stored turned by the view's rotation.
// Geometric work on it (drawing its fill and outline, editing) is done on the box as the view shows it: for
// the life of the guard the box is turned back by the rotation stored at its last drawing and its
// level-in-view flag is cleared; both are restored when the guard ends.

class textObj;

class LevelInViewGuard
{
public:
    explicit LevelInViewGuard(textObj& text);
    ~LevelInViewGuard();
    LevelInViewGuard(const LevelInViewGuard&) = delete;
    LevelInViewGuard& operator=(const LevelInViewGuard&) = delete;

private:
    void turnAboutCentre(double radians);

    textObj& mText;
    bool mWasLevel;
};
