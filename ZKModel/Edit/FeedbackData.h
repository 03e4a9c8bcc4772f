#pragma once
// FeedbackData: what an object hands the edit as its feedback: the object the edit moves and draws while the
// user drags (a copy, never the object itself) and the edit surface it is edited on (null for the plan's own
// surface). Empty when nothing is edited.

#include <memory>

class EditSurfaceData;
class lobject;

class FeedbackData
{
public:
    std::shared_ptr<lobject> mObject;
    std::shared_ptr<EditSurfaceData> mSurfaceData;
};
