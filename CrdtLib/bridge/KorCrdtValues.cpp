// The value functions of the C interface: input constructors, output readers and release.
#include "CrdtLib/bridge/CString.h"
#include "CrdtLib/bridge/Fatal.h"
#include "CrdtLib/bridge/ValueConversion.h"

#include "kor_crdt.h"

using namespace kor_crdt;

namespace
{
// A null output is fatal for the readers, which leaves their own null result to mean that the
// output holds another type.
const CrdtOutput& checked_output(const CrdtOutput* Output)
{
	if (Output == nullptr)
	{
		fatal_missing("the output given to a reader");
	}
	return *Output;
}

// Zeroes the whole record before setting tag and length, so members that a constructor leaves
// alone are null or zero. The length is 0 for null, 1 for a single value and the element count for
// arrays and maps.
CrdtInput input_of(std::int8_t Tag, std::uint32_t Length)
{
	CrdtInput Input{};
	Input.tag = Tag;
	Input.len = Length;
	return Input;
}
}

extern "C" CrdtInput crdt_input_null(void)
{
	return input_of(CRDT_TAG_NULL, 0);
}

extern "C" CrdtInput crdt_input_bool(bool flag)
{
	CrdtInput Input = input_of(CRDT_TAG_BOOL, 1);
	Input.value.flag = flag;
	return Input;
}

extern "C" CrdtInput crdt_input_float(double number)
{
	CrdtInput Input = input_of(CRDT_TAG_FLOAT, 1);
	Input.value.num = number;
	return Input;
}

// Keeps the pointer without copying the text, so the string has to outlive every use of the input.
extern "C" CrdtInput crdt_input_string(const char* str)
{
	CrdtInput Input = input_of(CRDT_TAG_STRING, 1);
	Input.value.str = str;
	return Input;
}

// The items are referenced, not copied, and may themselves be arrays or maps. Three items give a
// length of 3 and a pointer to the first; the whole tree must stay alive until the input has been
// consumed.
extern "C" CrdtInput crdt_input_array(const CrdtInput* items, uint32_t count)
{
	CrdtInput Input = input_of(CRDT_TAG_ARRAY, count);
	Input.value.values = items;
	return Input;
}

// keys and values are parallel arrays of count elements each. They sit in separate fields because
// both are needed at once, and neither is copied.
extern "C" CrdtInput crdt_input_map(const char* const* keys, const CrdtInput* values, uint32_t count)
{
	CrdtInput Input = input_of(CRDT_TAG_MAP, count);
	Input.value.keys = keys;
	Input.values = values;
	return Input;
}

// Returning a pointer into the output lets the caller tell a stored false from an output that is
// no bool. It is valid until the output is destroyed.
extern "C" const bool* crdt_output_read_bool(const CrdtOutput* output)
{
	const CrdtOutput& Output = checked_output(output);
	return Output.tag == CRDT_TAG_BOOL ? &Output.value.flag : nullptr;
}

extern "C" const double* crdt_output_read_float(const CrdtOutput* output)
{
	const CrdtOutput& Output = checked_output(output);
	return Output.tag == CRDT_TAG_FLOAT ? &Output.value.num : nullptr;
}

// Tags must match exactly, with no conversion: a float output gives null here, just as an integer
// gives null from crdt_output_read_float.
extern "C" const int64_t* crdt_output_read_int(const CrdtOutput* output)
{
	const CrdtOutput& Output = checked_output(output);
	return Output.tag == CRDT_TAG_INT ? &Output.value.integer : nullptr;
}

// Hands out the stored pointer itself, not a copy, so the caller must not free it.
extern "C" const char* crdt_output_read_string(const CrdtOutput* output)
{
	const CrdtOutput& Output = checked_output(output);
	return Output.tag == CRDT_TAG_STRING ? Output.value.str : nullptr;
}

// Arrays and maps keep their branch in the same member, so the tag test is what stops a map from
// being taken for an array.
extern "C" CrdtBranch* crdt_output_read_array(const CrdtOutput* output)
{
	const CrdtOutput& Output = checked_output(output);
	return Output.tag == CRDT_TAG_ARRAY ? Output.value.branch : nullptr;
}

extern "C" CrdtBranch* crdt_output_read_map(const CrdtOutput* output)
{
	const CrdtOutput& Output = checked_output(output);
	return Output.tag == CRDT_TAG_MAP ? Output.value.branch : nullptr;
}

// Takes a record allocated with new, or null. The contents are dropped first, while the record
// that points at them still exists.
extern "C" void crdt_output_destroy(CrdtOutput* output)
{
	guard_c_call("crdt_output_destroy", [&]
		{
			if (output != nullptr)
			{
				output_drop(*output);
				delete output;
			}
		});
}

extern "C" void crdt_map_entry_destroy(CrdtMapEntry* entry)
{
	guard_c_call("crdt_map_entry_destroy", [&]
		{
			if (entry != nullptr)
			{
				map_entry_drop(*entry);
				delete entry;
			}
		});
}

// Frees the results of the path functions and of crdt_map_event_keys. count must be the number
// they wrote: with a smaller one, the key texts of the remaining segments would not be freed.
extern "C" void crdt_path_destroy(CrdtPathSegment* segments, uint32_t count)
{
	guard_c_call("crdt_path_destroy", [&]
		{
			// The count decides here, not the pointer: an empty result points at a static segment,
			// which delete[] must never be given.
			if (segments == nullptr || count == 0)
			{
				return;
			}
			for (uint32_t Index = 0; Index < count; ++Index)
			{
				if (segments[Index].tag == CRDT_PATH_KEY)
				{
					free_c_string(segments[Index].value.key);
				}
			}
			delete[] segments;
		});
}
