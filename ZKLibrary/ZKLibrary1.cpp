// Anchors the ZKLibrary1 shared library; catalogues and downloads live in the folders beside this file.
