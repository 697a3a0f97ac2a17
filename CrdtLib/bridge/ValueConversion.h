#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Value.h"

#include "kor_crdt.h"

#include <string_view>

namespace kor_crdt
{
// A plain input (tags -8 to 0, and 7, which stands for undefined inside plain values) as an
// engine value. Any other tag is fatal: shared types cannot live inside a plain value.
wefta::Any input_to_any(const CrdtInput& Input);

// Any input as a value to insert: plain tags as one plain value, shared-type tags as a new
// preliminary type filled from the input once it is integrated (arrays element by element,
// maps entry by entry, texts with their initial text). Tags 9 and above are fatal.
wefta::InsertableValue input_to_prelim(const CrdtInput& Input);

// An engine plain value as an output record, which then owns copies of everything it needs.
CrdtOutput output_from_any(const wefta::Any& Value);

// Any engine value as an output: plain values as above, shared types by their kind with the
// borrowed branch, a sub-document as a cell holding a new reference to it.
CrdtOutput output_from_value(const wefta::Value& Value);

// A map entry with a copy of the key and the converted value.
CrdtMapEntry map_entry_new(std::string_view Key, const wefta::Any& Value);
CrdtMapEntry map_entry_new(std::string_view Key, const wefta::Value& Value);

// Releases what an output or an entry owns, in place; the record itself stays.
void output_drop(CrdtOutput& Output);
void map_entry_drop(CrdtMapEntry& Entry);
}
