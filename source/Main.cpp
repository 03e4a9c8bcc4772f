#include "source/AppMgr.h"

wxIMPLEMENT_APP(applicationManager);
