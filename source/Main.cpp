#include "source/DomiqApp.h"

wxIMPLEMENT_APP(DomiqApp);
