// One schema object read from a map of the shared document, of the type its "_type" names.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaReadReport.h"

#include <memory>

class FBFCrdtTransaction;

namespace BFSchema
{
	// In a read transaction of its own on the current document. Null, reported, when the map has
	// no "_type" that names a schema type, or when there is no document.
	std::shared_ptr<FBFSchemaObject> ReadObjectFromCrdtMap(const CrdtBranch* Map, FBFSchemaReadReport* OutReport = nullptr);
	// In the caller's scope, which keeps the object among those it read.
	std::shared_ptr<FBFSchemaObject> ReadObjectFromCrdtMap(
		const CrdtBranch* Map, FBFCrdtTransaction& Transaction, FBFSchemaReadReport* OutReport = nullptr);
}
