// temporary anchor
