#pragma once
// Installs what the model library reaches the program's documents, floors and plan information through
// (their interfaces, the temporary and saved dimension defaults, the old-file state of a floor being read).
// The program does it once at start-up, tests before they build documents.

void installDocumentLookups();
