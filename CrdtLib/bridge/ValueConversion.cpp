/*
 * Converts between the tagged records of the C interface and the engine's values. Inputs are only
 * read: null pointers and text that is not UTF-8 end in a fatal stop, and nested arrays and maps
 * are converted by recursion. Outputs own their strings, buffers, arrays, map entries and document
 * handles, allocated here and released by `output_drop` and `map_entry_drop`, which must match the
 * allocations case by case. A branch is the exception: its output only points at it.
 */
#include "CrdtLib/bridge/ValueConversion.h"

#include "CrdtLib/bridge/CRecords.h"

#include "CrdtLib/bridge/CString.h"
#include "CrdtLib/bridge/Fatal.h"
#include "CrdtLib/bridge/Utf8Check.h"
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/LinkSource.h"

#include "kor_crdt.h"

#include <cstring>
#include <string>
#include <vector>

namespace kor_crdt
{
namespace
{
// The view points into the caller's memory and ends at the first NUL. An empty string passes; a
// null pointer does not.
std::string_view checked_text(const char* Text, std::string_view What)
{
	if (Text == nullptr)
	{
		fatal_missing(What);
	}
	const std::string_view View(Text);
	require_utf8(View, What);
	return View;
}

template <class T>
const T* checked_records(const T* Records, std::uint32_t Count, std::string_view What)
{
	// Null is accepted with a count of 0, so a caller can pass an empty array without an address.
	if (Records == nullptr && Count > 0)
	{
		fatal_missing(What);
	}
	return Records;
}
}

// Handles plain values only. Elements of arrays and maps come back through here, so everything
// below a plain value must be plain as well.
wefta::Any input_to_any(const CrdtInput& Input)
{
	switch (Input.tag)
	{
	case CRDT_TAG_BOOL:
	{
		// Read as a byte: a caller's non-zero byte other than 1 is true, not an invalid bool.
		unsigned char Byte = 0;
		std::memcpy(&Byte, &Input.value, 1);
		return wefta::Any::boolean(Byte != 0);
	}
	case CRDT_TAG_FLOAT:
		return wefta::Any::number(Input.value.num);
	case CRDT_TAG_INT:
		return wefta::Any::big_int(Input.value.integer);
	case CRDT_TAG_STRING:
		return wefta::Any::string(checked_text(Input.value.str, "the string of a string input"));
	case CRDT_TAG_BUFFER:
	{
		const std::uint8_t* Bytes = checked_records(Input.value.buf, Input.len, "the bytes of a buffer input");
		// A null pointer gets here only with length 0 and then gives an empty span.
		return wefta::Any::buffer(std::span<const std::uint8_t>(Bytes, Bytes ? Input.len : 0));
	}
	case CRDT_TAG_ANY_ARRAY:
	{
		const CrdtInput* Items = checked_records(Input.value.values, Input.len, "the elements of an array input");
		std::vector<wefta::Any> Values;
		Values.reserve(Input.len);
		for (std::uint32_t Index = 0; Index < Input.len; ++Index)
		{
			Values.push_back(input_to_any(Items[Index]));
		}
		return wefta::Any::array(std::move(Values));
	}
	case CRDT_TAG_ANY_MAP:
	{
		// A map input is two parallel arrays of `len` items: the keys in the `value` union, the
		// values in the separate `values` field. Key 0 belongs to value 0, and so on.
		const char* const* Keys = checked_records(Input.value.keys, Input.len, "the keys of a map input");
		const CrdtInput* Values = checked_records(Input.values, Input.len, "the values of a map input");
		std::vector<wefta::AnyEntry> Entries;
		Entries.reserve(Input.len);
		for (std::uint32_t Index = 0; Index < Input.len; ++Index)
		{
			const std::string_view Key = checked_text(Keys[Index], "a key of a map input");
			Entries.emplace_back(wefta::SharedString(Key), input_to_any(Values[Index]));
		}
		return wefta::Any::map(std::move(Entries));
	}
	case CRDT_TAG_NULL:
		return wefta::Any::null();
	case CRDT_TAG_UNDEFINED:
	// A document cannot live inside a plain value, so one nested in a plain array or map becomes
	// undefined.
	case CRDT_TAG_DOC:
		return wefta::Any::undefined();
	default:
		// Shared types such as a text or a shared map nested in a plain value end here, since only
		// `input_to_prelim` knows their tags.
		fatal("kor_crdt - unrecognised value tag " + std::to_string(Input.tag) + " inside a plain value");
	}
}

namespace
{
std::vector<wefta::TextDeltaOp> initial_text(const CrdtInput& Input, std::string_view What)
{
	const std::string_view Text = checked_text(Input.value.str, What);
	std::vector<wefta::TextDeltaOp> Delta;
	// Empty text gives an empty delta instead of an insert of nothing; "hi" gives one insert.
	if (!Text.empty())
	{
		Delta.push_back(wefta::TextDeltaOp::insert(wefta::InsertableValue(wefta::Any::string(Text))));
	}
	return Delta;
}

std::int8_t tag_of(const wefta::TypeRef& Type)
{
	switch (Type.tag)
	{
	case wefta::TypeTag::Array:
		return CRDT_TAG_ARRAY;
	case wefta::TypeTag::Map:
		return CRDT_TAG_MAP;
	case wefta::TypeTag::Text:
		return CRDT_TAG_TEXT;
	case wefta::TypeTag::XmlElement:
		return CRDT_TAG_XML_ELEMENT;
	case wefta::TypeTag::XmlText:
		return CRDT_TAG_XML_TEXT;
	case wefta::TypeTag::XmlFragment:
		return CRDT_TAG_XML_FRAGMENT;
	case wefta::TypeTag::WeakLink:
		return CRDT_TAG_WEAK;
	default:
		return CRDT_TAG_UNKNOWN;
	}
}
}

wefta::InsertableValue input_to_prelim(const CrdtInput& Input)
{
	// Tags of 0 and below go to the plain conversion; the shared types are looked up among the
	// positive ones.
	if (Input.tag <= 0)
	{
		return wefta::InsertableValue(input_to_any(Input));
	}
	switch (Input.tag)
	{
	case CRDT_TAG_ARRAY:
	{
		const CrdtInput* Items = checked_records(Input.value.values, Input.len, "the elements of a shared array input");
		std::vector<wefta::InsertableValue> Values;
		Values.reserve(Input.len);
		for (std::uint32_t Index = 0; Index < Input.len; ++Index)
		{
			// Recurses into this function, not `input_to_any`, so a shared array may hold both
			// shared types and plain values.
			Values.push_back(input_to_prelim(Items[Index]));
		}
		return wefta::InsertableValue::array(std::move(Values));
	}
	case CRDT_TAG_MAP:
	{
		const char* const* Keys = checked_records(Input.value.keys, Input.len, "the keys of a shared map input");
		const CrdtInput* Values = checked_records(Input.values, Input.len, "the values of a shared map input");
		std::vector<std::pair<wefta::SharedString, wefta::InsertableValue>> Entries;
		Entries.reserve(Input.len);
		for (std::uint32_t Index = 0; Index < Input.len; ++Index)
		{
			const std::string_view Key = checked_text(Keys[Index], "a key of a shared map input");
			Entries.emplace_back(wefta::SharedString(Key), input_to_prelim(Values[Index]));
		}
		return wefta::InsertableValue::map(std::move(Entries));
	}
	case CRDT_TAG_TEXT:
		return wefta::InsertableValue::text(initial_text(Input, "the initial text of a text input"));
	case CRDT_TAG_XML_ELEMENT:
		return wefta::InsertableValue::xml_element(wefta::SharedString(checked_text(Input.value.str, "the tag name of an XML element input")), {}, {});
	case CRDT_TAG_XML_TEXT:
		return wefta::InsertableValue::xml_text(initial_text(Input, "the initial text of an XML text input"), {});
	case CRDT_TAG_XML_FRAGMENT:
		return wefta::InsertableValue::xml_fragment({});
	case CRDT_TAG_DOC:
		if (Input.value.ptr == nullptr)
		{
			fatal_missing("the document of a sub-document input");
		}
		return wefta::InsertableValue::sub_doc(static_cast<const CrdtDoc*>(Input.value.ptr)->Doc);
	case CRDT_TAG_WEAK:
		if (Input.value.ptr == nullptr)
		{
			fatal_missing("the source of a weak-link input");
		}
		// The pointer leads to a `shared_ptr`, not to the link source itself. It is only read
		// here; the caller's handle is not deleted.
		return wefta::InsertableValue::weak_link(*static_cast<const std::shared_ptr<wefta::LinkSource>*>(Input.value.ptr));
	default:
		fatal("kor_crdt - unrecognised input tag " + std::to_string(Input.tag));
	}
}

CrdtOutput output_from_value(const wefta::Value& Value)
{
	if (Value.is_branch())
	{
		CrdtOutput Output{};
		Output.tag = tag_of(Value.as_branch()->type_ref);
		Output.len = 1;
		// Borrowed, not copied: `output_drop` frees nothing for a branch, so the pointer must not
		// be used after the branch is gone.
		Output.value.branch = reinterpret_cast<CrdtBranch*>(Value.as_branch());
		return Output;
	}
	if (Value.is_doc())
	{
		CrdtOutput Output{};
		Output.tag = CRDT_TAG_DOC;
		Output.len = 1;
		// A new handle for the output alone, deleted by `output_drop` under the document tag.
		Output.value.doc = new CrdtDoc{Value.as_doc()};
		return Output;
	}
	return output_from_any(Value.as_any());
}

CrdtOutput output_from_any(const wefta::Any& Value)
{
	// Zeroed first, so null and undefined leave with length 0, while a bool or number sets 1 and
	// containers their element count.
	CrdtOutput Output{};
	switch (Value.kind())
	{
	case wefta::AnyKind::Null:
		Output.tag = CRDT_TAG_NULL;
		break;
	case wefta::AnyKind::Undefined:
		Output.tag = CRDT_TAG_UNDEFINED;
		break;
	case wefta::AnyKind::Bool:
		Output.tag = CRDT_TAG_BOOL;
		Output.len = 1;
		Output.value.flag = Value.as_bool();
		break;
	case wefta::AnyKind::Number:
		Output.tag = CRDT_TAG_FLOAT;
		Output.len = 1;
		Output.value.num = Value.as_number();
		break;
	case wefta::AnyKind::BigInt:
		Output.tag = CRDT_TAG_INT;
		Output.len = 1;
		Output.value.integer = Value.as_big_int();
		break;
	case wefta::AnyKind::String:
	{
		// A text from a peer may hold a NUL; the output carries what a C string can show.
		Output.tag = CRDT_TAG_STRING;
		Output.value.str = copy_c_string(Value.as_string());
		// Measured on the copy, so the length agrees with what a C caller finds by `strlen`.
		Output.len = static_cast<std::uint32_t>(std::strlen(Output.value.str));
		break;
	}
	case wefta::AnyKind::Buffer:
	{
		// The output owns a copy, so an empty buffer still has an address of its own.
		const std::span<const std::uint8_t> Bytes = Value.as_buffer();
		auto* Copy = new std::uint8_t[Bytes.size()];
		// An empty span may have a null address, which `memcpy` does not allow even for 0 bytes.
		if (!Bytes.empty())
		{
			std::memcpy(Copy, Bytes.data(), Bytes.size());
		}
		Output.tag = CRDT_TAG_BUFFER;
		Output.len = static_cast<std::uint32_t>(Bytes.size());
		Output.value.buf = Copy;
		break;
	}
	case wefta::AnyKind::Array:
	{
		const std::span<const wefta::Any> Items = Value.as_array();
		// Allocated with `new[]` even when empty, to match the `delete[]` in `output_drop`. The
		// loop fills every element before the output is handed on.
		auto* Outputs = new CrdtOutput[Items.size()];
		for (std::size_t Index = 0; Index < Items.size(); ++Index)
		{
			Outputs[Index] = output_from_any(Items[Index]);
		}
		Output.tag = CRDT_TAG_ANY_ARRAY;
		Output.len = static_cast<std::uint32_t>(Items.size());
		Output.value.values = Outputs;
		break;
	}
	case wefta::AnyKind::Map:
	{
		const std::span<const wefta::AnyEntry> Entries = Value.as_map();
		auto* Records = new CrdtMapEntry[Entries.size()];
		for (std::size_t Index = 0; Index < Entries.size(); ++Index)
		{
			Records[Index] = map_entry_new(Entries[Index].first.view(), Entries[Index].second);
		}
		Output.tag = CRDT_TAG_ANY_MAP;
		Output.len = static_cast<std::uint32_t>(Entries.size());
		Output.value.entries = Records;
		break;
	}
	}
	return Output;
}

// The entry owns both its key copy and its converted value; `map_entry_drop` releases the two
// together.
CrdtMapEntry map_entry_new(std::string_view Key, const wefta::Any& Value)
{
	CrdtMapEntry Entry{};
	Entry.value = output_from_any(Value);
	Entry.key = copy_c_string(Key);
	return Entry;
}

CrdtMapEntry map_entry_new(std::string_view Key, const wefta::Value& Value)
{
	CrdtMapEntry Entry{};
	Entry.value = output_from_value(Value);
	Entry.key = copy_c_string(Key);
	return Entry;
}

// Releases by tag and length, so both must still be as the conversion set them: a changed tag
// would pick the wrong release, a changed length the wrong number of elements.
void output_drop(CrdtOutput& Output)
{
	switch (Output.tag)
	{
	case CRDT_TAG_STRING:
		free_c_string(Output.value.str);
		break;
	case CRDT_TAG_BUFFER:
		delete[] Output.value.buf;
		break;
	case CRDT_TAG_ANY_ARRAY:
		for (std::uint32_t Index = 0; Index < Output.len; ++Index)
		{
			// Elements go before the array that holds them, as their own strings and buffers are
			// reachable only through it.
			output_drop(Output.value.values[Index]);
		}
		delete[] Output.value.values;
		break;
	case CRDT_TAG_ANY_MAP:
		for (std::uint32_t Index = 0; Index < Output.len; ++Index)
		{
			map_entry_drop(Output.value.entries[Index]);
		}
		delete[] Output.value.entries;
		break;
	case CRDT_TAG_DOC:
		delete Output.value.doc;
		break;
	// Numbers, bools, null, undefined and branches own no memory.
	default:
		break;
	}
	// Clears the stale pointers and the tag, so a record that was dropped no longer refers to
	// freed memory.
	Output = CrdtOutput{};
}

void map_entry_drop(CrdtMapEntry& Entry)
{
	free_c_string(Entry.key);
	Entry.key = nullptr;
	output_drop(Entry.value);
}
}
