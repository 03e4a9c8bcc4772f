// Anchors the ZKModel shared library; its object model lives in the folders beside this file.
