#pragma once
// TrelmStreamableFactory: the program's object factory. Every object record of a plan stream or undo
// snapshot, in the program and in the libraries, becomes through it an object of the class that the record's
// type code names (ObjectTypeTable). It keeps no data of its own.
//
// installStreamableFactory makes the one instance on its first call and installs it; the instance lives
// until the program ends. Tests may make an instance of their own, which is installed while it lives.

#include "ZKCommon/IO/StreamableFactory.h"

#include <cstdint>

class TrelmStreamableFactory : public StreamableFactory
{
public:
    TrelmStreamableFactory();
    ~TrelmStreamableFactory() override;

    // A new object of the class of the code, built with the document where the class takes it. Null for
    // code 130. An unknown code writes "TrelmStreamableFactory (<line>) : createObject(type =<code>) : No
    // constructor." to the debug output and throws baseIOStream::badFormat. A class that can only be built on
    // a document reports "doc != NULL" without one and throws baseIOStream::badFormat.
    Streamable* createObject(short type, Document* document) override;
    // The marker and type code; then the new object, which is given the stream's current floor as its plan,
    // or the shared null object for the code 0xFFFF. The unit mode is the same afterwards.
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override;
};

// Makes and installs the program's factory on the first call; later calls do nothing. Answers true.
bool installStreamableFactory();
