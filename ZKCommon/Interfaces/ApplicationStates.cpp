#include "ZKCommon/Interfaces/ApplicationStates.h"

namespace application_states_detail {

short currentLayoutPage = 1;
double snapDistance = 1.0;

ApplicationStates::CircleErrorHighlightFunc doNothing()
{
    return [](drawingContext&) {};
}

ApplicationStates::CircleErrorHighlightFunc& circleErrorHighlight()
{
    static ApplicationStates::CircleErrorHighlightFunc highlight = doNothing();
    return highlight;
}

} // namespace application_states_detail

namespace ApplicationStates {

void setCurrentLayoutPage(short page)
{
    application_states_detail::currentLayoutPage = page;
}

short getCurrentLayoutPage()
{
    return application_states_detail::currentLayoutPage;
}

short checkLayoutPage(short page)
{
    return page < 0 ? 0 : page;
}

void setSnapDistance(double distance)
{
    application_states_detail::snapDistance = distance;
}

double getSnapDistance()
{
    return application_states_detail::snapDistance;
}

void setCircleErrorHighlightFunc(const CircleErrorHighlightFunc& highlight)
{
    application_states_detail::circleErrorHighlight() = highlight ? highlight : application_states_detail::doNothing();
}

const CircleErrorHighlightFunc& getCircleErrorHighlightFunc()
{
    return application_states_detail::circleErrorHighlight();
}

void clearCircleErrorHighlightFunc()
{
    application_states_detail::circleErrorHighlight() = application_states_detail::doNothing();
}

} // namespace ApplicationStates

// ---- Viewer mode

namespace application_states_detail {
bool viewerMode = false;
} // namespace application_states_detail

namespace ApplicationStates {

void setViewerMode(bool viewer)
{
    application_states_detail::viewerMode = viewer;
}

bool isViewerMode()
{
    return application_states_detail::viewerMode;
}

} // namespace ApplicationStates
