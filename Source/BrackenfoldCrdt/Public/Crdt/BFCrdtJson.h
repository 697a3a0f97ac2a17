// Document maps and arrays as JSON values and back, and the swap of two elements of a document
// array that the differential writer uses to reorder arrays of objects.
//
// Both directions carry UTF-8 unchanged. Integers stored in the document come back as JSON
// numbers and go in again as floats; kinds JSON cannot hold (texts, buffers, sub-documents) are
// left out. Nesting deeper than MaxDepth is left out too.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/CoreTypes.h"

#include <memory>

class FBFCrdtTransaction;
class FJsonObject;
class FJsonValue;

namespace BFCrdtJson
{
	inline constexpr int32 MaxDepth = 256;

	// A null map gives an empty object.
	std::shared_ptr<FJsonObject> MapToJsonObject(const CrdtBranch* Map, const FBFCrdtTransaction& Transaction);
	std::shared_ptr<FJsonValue> ArrayToJsonValue(const CrdtBranch* Array, const FBFCrdtTransaction& Transaction);
	// Null for kinds without a JSON form.
	std::shared_ptr<FJsonValue> OutputToJsonValue(const CrdtOutput* Output, const FBFCrdtTransaction& Transaction);

	// Every field of Json inserted into Map, replacing the stored values; keys Json lacks stay.
	void FillMapFromJsonObject(const FJsonObject& Json, CrdtBranch* Map, FBFCrdtTransaction& Transaction);
	// Every element appended at the end of Array.
	void AppendJsonArrayToArray(const FJsonValue& Json, CrdtBranch* Array, FBFCrdtTransaction& Transaction);
	// A value that is neither an object nor an array; strings stay valid until the scope ends.
	CrdtInput JsonValueToInput(const FJsonValue& Json, FBFCrdtTransaction& Transaction);

	// Exchanges the elements at J and K. With the JSON intermediary (the default) both maps stay in
	// place and exchange their contents, each left with exactly the keys it received; otherwise, or
	// when either element is no map, the elements are moved.
	void SwapArrayElements(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32 J, uint32 K);
}
