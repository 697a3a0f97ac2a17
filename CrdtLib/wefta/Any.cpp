/*
 * Builds, copies, compares and prints the engine's tagged values. A kind byte selects the live
 * member of a small union; strings, buffers, arrays and maps sit behind a pointer to a counted
 * payload that copies share. The factories create a payload with one reference, copying adds one
 * through retain, and release drops one and frees the payload with the last. The accessors lend
 * views into the payload, so a view lasts only while some value still holds it. The functions in
 * namespace any use those accessors to walk nested values recursively.
 */
#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/ListSeparator.h"

#include "CrdtLib/wefta/NumberText.h"
#include "CrdtLib/wefta/Utf8.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace wefta
{
	namespace detail
	{
		// The header only forward-declares the boxes, so whatever needs their layout or deletes
		// them has to be defined in this file.
		struct BufferBox : AnyBox
		{
			std::vector<uint8_t> bytes;
		};
		struct ArrayBox : AnyBox
		{
			std::vector<Any> values;
		};
		struct MapBox : AnyBox
		{
			std::vector<AnyEntry> entries;
		};
	}

	namespace
	{
		// Box has to be the exact type that was allocated: AnyBox has no virtual destructor, so
		// deleting through the base would not destroy the vector inside.
		template <class Box>
		void release_box(void* ptr)
		{
			Box* box = static_cast<Box*>(ptr);
			// fetch_sub returns the count before the decrement, so 1 means this was the last
			// holder. The acquire-release order makes what other threads did with the box visible
			// before it is deleted.
			if (box->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				delete box;
			}
		}
	}

	// The union is copied bit for bit, which duplicates the pointer without counting it; retain
	// then adds the missing reference.
	Any::Any(const Any& other) : kind_(other.kind_), payload(other.payload)
	{
		retain();
	}

	Any& Any::operator=(const Any& other)
	{
		if (this != &other)
		{
			// The copy takes its reference before the old payload is let go. That matters when
			// other lives inside this value's own payload, as in assigning an array's first
			// element to the array itself: releasing first could destroy the source.
			Any copy(other);
			*this = std::move(copy);
		}
		return *this;
	}

	Any& Any::operator=(Any&& other) noexcept
	{
		if (this != &other)
		{
			// The old payload has to go before kind_ and payload are overwritten, because release
			// needs both to find it.
			release();
			kind_ = other.kind_;
			payload = other.payload;
			// The reference now belongs to this value. Leaving the source with its old kind would
			// make its destructor drop the same reference a second time.
			other.kind_ = AnyKind::Undefined;
			other.payload.ptr = nullptr;
		}
		return *this;
	}

	void Any::retain() noexcept
	{
		switch (kind_)
		{
		case AnyKind::String:
			SharedString::retain_raw(payload.ptr);
			break;
		case AnyKind::Buffer:
		case AnyKind::Array:
		case AnyKind::Map:
			// Relaxed order is enough for an increment: the value being copied already holds a
			// reference, so the count cannot reach zero meanwhile.
			static_cast<detail::AnyBox*>(payload.ptr)->refs.fetch_add(1, std::memory_order_relaxed);
			break;
		default:
			break;
		}
	}

	void Any::release() noexcept
	{
		switch (kind_)
		{
		case AnyKind::String:
			// from_raw takes over the reference held in the payload, and the unnamed SharedString
			// gives it up at the end of the statement.
			SharedString::from_raw(payload.ptr);
			break;
		case AnyKind::Buffer:
			release_box<detail::BufferBox>(payload.ptr);
			break;
		case AnyKind::Array:
			release_box<detail::ArrayBox>(payload.ptr);
			break;
		case AnyKind::Map:
			release_box<detail::MapBox>(payload.ptr);
			break;
		default:
			break;
		}
		// Resetting to Undefined makes a second release do nothing, so the destructor can run
		// after an earlier release.
		kind_ = AnyKind::Undefined;
		payload.ptr = nullptr;
	}

	Any Any::boolean(bool value)
	{
		// The kind and the union member written next must match, since as_bool, as_number and
		// as_big_int read their member without checking the kind.
		Any made(AnyKind::Bool);
		made.payload.boolean = value;
		return made;
	}

	Any Any::number(double value)
	{
		Any made(AnyKind::Number);
		made.payload.number = value;
		return made;
	}

	Any Any::big_int(int64_t value)
	{
		Any made(AnyKind::BigInt);
		made.payload.big = value;
		return made;
	}

	Any Any::string(std::string_view text)
	{
		return string(SharedString(text));
	}

	Any Any::string(SharedString text)
	{
		// A caller may pass a null handle and still gets a value of kind String, built from an
		// empty view.
		if (text.is_null())
		{
			text = SharedString(std::string_view());
		}
		Any made(AnyKind::String);
		// into_raw hands the text's reference to the value, so no retain follows.
		made.payload.ptr = text.into_raw();
		return made;
	}

	Any Any::buffer(std::span<const uint8_t> bytes)
	{
		return buffer(std::vector<uint8_t>(bytes.begin(), bytes.end()));
	}

	Any Any::buffer(std::vector<uint8_t> bytes)
	{
		// A new box starts with a count of 1, and that reference becomes the one made holds; an
		// extra retain would keep the box alive for good.
		detail::BufferBox* box = new detail::BufferBox();
		box->bytes = std::move(bytes);
		Any made(AnyKind::Buffer);
		made.payload.ptr = box;
		return made;
	}

	Any Any::array(std::vector<Any> values)
	{
		detail::ArrayBox* box = new detail::ArrayBox();
		box->values = std::move(values);
		Any made(AnyKind::Array);
		made.payload.ptr = box;
		return made;
	}

	Any Any::map(std::vector<AnyEntry> entries)
	{
		detail::MapBox* box = new detail::MapBox();
		// A repeated key keeps the later value, in the place of the first occurrence.
		if (entries.size() <= 16)
		{
			// For short lists a scan of the kept entries does without a hash table; 16 distinct
			// keys cost at most 120 comparisons. The entries a=1, b=2, a=3 become a=3, b=2.
			for (AnyEntry& entry : entries)
			{
				bool replaced = false;
				for (AnyEntry& kept : box->entries)
				{
					if (kept.first == entry.first)
					{
						kept.second = std::move(entry.second);
						replaced = true;
						break;
					}
				}
				if (!replaced)
				{
					box->entries.push_back(std::move(entry));
				}
			}
		}
		else
		{
			// Maps each key to its position in the box. The keys are views, not copies, so the
			// texts must stay in place while their entries are moved into the box.
			std::unordered_map<std::string_view, size_t> index;
			index.reserve(entries.size());
			box->entries.reserve(entries.size());
			for (AnyEntry& entry : entries)
			{
				// The current size is the position a new entry will take. For a repeated key
				// emplace changes nothing, and it->second gives the position of the first
				// occurrence.
				auto [it, inserted] = index.emplace(entry.first.view(), box->entries.size());
				if (inserted)
				{
					box->entries.push_back(std::move(entry));
				}
				else
				{
					box->entries[it->second].second = std::move(entry.second);
				}
			}
		}
		Any made(AnyKind::Map);
		made.payload.ptr = box;
		return made;
	}

	std::string_view Any::as_string() const
	{
		return kind_ == AnyKind::String ? SharedString::view_raw(payload.ptr) : std::string_view();
	}

	SharedString Any::as_shared_string() const
	{
		if (kind_ != AnyKind::String)
		{
			return SharedString();
		}
		// from_raw takes over a reference, so one is added first; otherwise the returned handle
		// would use up the one this value owns.
		SharedString::retain_raw(payload.ptr);
		return SharedString::from_raw(payload.ptr);
	}

	std::span<const uint8_t> Any::as_buffer() const
	{
		if (kind_ != AnyKind::Buffer)
		{
			return {};
		}
		return static_cast<const detail::BufferBox*>(payload.ptr)->bytes;
	}

	std::span<const Any> Any::as_array() const
	{
		if (kind_ != AnyKind::Array)
		{
			return {};
		}
		return static_cast<const detail::ArrayBox*>(payload.ptr)->values;
	}

	std::span<const AnyEntry> Any::as_map() const
	{
		if (kind_ != AnyKind::Map)
		{
			return {};
		}
		return static_cast<const detail::MapBox*>(payload.ptr)->entries;
	}

	// Searches in entry order, so the cost grows with the size of the map. A value of another kind
	// yields an empty span and therefore nullptr. The result points into the shared box and must
	// not outlive it.
	const Any* Any::find(std::string_view key) const
	{
		for (const AnyEntry& entry : as_map())
		{
			if (entry.first.view() == key)
			{
				return &entry.second;
			}
		}
		return nullptr;
	}

	namespace any
	{
		// Kinds are compared first and nothing is converted: the BigInt 1 differs from the Number
		// 1, and null differs from undefined.
		bool eq(const Any& a, const Any& b)
		{
			if (a.kind() != b.kind())
			{
				return false;
			}
			switch (a.kind())
			{
			case AnyKind::Null:
			case AnyKind::Undefined:
				return true;
			case AnyKind::Bool:
				return a.as_bool() == b.as_bool();
			case AnyKind::Number:
				// NaN is unequal to itself, so an array holding NaN does not even equal its own
				// copy, while 0.0 and -0.0 are equal.
				return a.as_number() == b.as_number();
			case AnyKind::BigInt:
				return a.as_big_int() == b.as_big_int();
			case AnyKind::String:
				return a.as_string() == b.as_string();
			case AnyKind::Buffer:
			{
				std::span<const uint8_t> x = a.as_buffer();
				std::span<const uint8_t> y = b.as_buffer();
				return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
			}
			case AnyKind::Array:
			{
				std::span<const Any> x = a.as_array();
				std::span<const Any> y = b.as_array();
				if (x.size() != y.size())
				{
					return false;
				}
				for (size_t i = 0; i < x.size(); ++i)
				{
					if (!eq(x[i], y[i]))
					{
						return false;
					}
				}
				return true;
			}
			case AnyKind::Map:
			{
				std::span<const AnyEntry> x = a.as_map();
				if (x.size() != b.as_map().size())
				{
					return false;
				}
				for (const AnyEntry& entry : x)
				{
					// Looking up one side's keys in the other is enough, because the sizes match
					// and Any::map leaves no key twice.
					const Any* other = b.find(entry.first.view());
					if (!other || !eq(entry.second, *other))
					{
						return false;
					}
				}
				return true;
			}
			}
			return false;
		}

		namespace
		{
			// Text read from peers is not validated; bytes that are not well-formed UTF-8 are written
			// as U+FFFD so that the JSON text always parses.
			void append_json_string(std::string& out, std::string_view text)
			{
				out += '"';
				for (size_t pos = 0; pos < text.size();)
				{
					const char c = text[pos];
					const unsigned char u = static_cast<unsigned char>(c);
					if (u >= 0x80)
					{
						const size_t length = utf8::valid_sequence_length(text, pos);
						// Only one byte is consumed on failure, so each bad byte gets its own
						// replacement character and scanning resumes at the very next byte.
						if (length == 0)
						{
							out += "\xEF\xBF\xBD";
							++pos;
						}
						else
						{
							out.append(text.substr(pos, length));
							pos += length;
						}
						continue;
					}
					++pos;
					switch (c)
					{
					case '"': out += "\\\""; break;
					case '\\': out += "\\\\"; break;
					case '\b': out += "\\b"; break;
					case '\f': out += "\\f"; break;
					case '\n': out += "\\n"; break;
					case '\r': out += "\\r"; break;
					case '\t': out += "\\t"; break;
					default:
						if (u < 0x20)
						{
							char escaped[8];
							std::snprintf(escaped, sizeof(escaped), "\\u%04x", u);
							out += escaped;
						}
						else
						{
							out += c;
						}
					}
				}
				out += '"';
			}

			// Truncation toward zero that saturates at the limits of int64 (NaN gives 0).
			int64_t saturating_i64(double x)
			{
				if (std::isnan(x))
				{
					return 0;
				}
				// The literal rounds up to 2^63 as a double, one more than int64 can hold. Casting
				// such a value would be undefined, so the comparison includes equality.
				if (x >= 9223372036854775807.0)
				{
					return std::numeric_limits<int64_t>::max();
				}
				if (x <= -9223372036854775808.0)
				{
					return std::numeric_limits<int64_t>::min();
				}
				return static_cast<int64_t>(x);
			}

			void append_json(std::string& out, const Any& value)
			{
				switch (value.kind())
				{
				case AnyKind::Null:
				case AnyKind::Undefined:
					out += "null";
					break;
				case AnyKind::Bool:
					out += value.as_bool() ? "true" : "false";
					break;
				case AnyKind::Number:
				{
					const double x = value.as_number();
					const int64_t i = saturating_i64(x);
					// A number that survives the round trip through int64 is written without a
					// fraction: 3.0 gives 3 and -0.0 gives 0. 2.5 truncates to 2 and takes the
					// next branch. NaN becomes 0 and infinity the int64 limit; neither compares
					// equal, so both end as null.
					if (static_cast<double>(i) == x)
					{
						out += std::to_string(i);
					}
					else if (std::isfinite(x))
					{
						number_text::append_json(out, x);
					}
					else
					{
						out += "null";
					}
					break;
				}
				case AnyKind::BigInt:
					out += std::to_string(value.as_big_int());
					break;
				case AnyKind::String:
					append_json_string(out, value.as_string());
					break;
				case AnyKind::Buffer:
				{
					// JSON has no byte type, so a buffer becomes an array of numbers: the bytes 1
					// and 255 give [1,255].
					out += '[';
					ListSeparator separator(",");
					for (uint8_t byte : value.as_buffer())
					{
						out += separator.next();
						out += std::to_string(byte);
					}
					out += ']';
					break;
				}
				case AnyKind::Array:
				{
					out += '[';
					ListSeparator separator(",");
					for (const Any& element : value.as_array())
					{
						out += separator.next();
						append_json(out, element);
					}
					out += ']';
					break;
				}
				case AnyKind::Map:
				{
					// An entry whose value is undefined is kept and written as null, not left out.
					out += '{';
					ListSeparator separator(",");
					for (const AnyEntry& entry : value.as_map())
					{
						out += separator.next();
						append_json_string(out, entry.first.view());
						out += ':';
						append_json(out, entry.second);
					}
					out += '}';
					break;
				}
				}
			}

			// Meant for reading, not parsing: strings and keys go out without quotes or escapes,
			// so the text 1 and the number 1 look the same. Undefined stays distinct from null,
			// unlike in append_json.
			void append_text(std::string& out, const Any& value)
			{
				switch (value.kind())
				{
				case AnyKind::Null:
					out += "null";
					break;
				case AnyKind::Undefined:
					out += "undefined";
					break;
				case AnyKind::Bool:
					out += value.as_bool() ? "true" : "false";
					break;
				case AnyKind::Number:
					number_text::append_display(out, value.as_number());
					break;
				case AnyKind::BigInt:
					out += std::to_string(value.as_big_int());
					break;
				case AnyKind::String:
					out += value.as_string();
					break;
				case AnyKind::Buffer:
				{
					static const char hex[] = "0123456789abcdef";
					out += "0x";
					for (uint8_t byte : value.as_buffer())
					{
						out += hex[byte >> 4];
						out += hex[byte & 15];
					}
					break;
				}
				case AnyKind::Array:
				{
					out += '[';
					ListSeparator separator(", ");
					for (const Any& element : value.as_array())
					{
						out += separator.next();
						append_text(out, element);
					}
					out += ']';
					break;
				}
				case AnyKind::Map:
				{
					out += '{';
					ListSeparator separator(", ");
					for (const AnyEntry& entry : value.as_map())
					{
						out += separator.next();
						out += entry.first.view();
						out += ": ";
						append_text(out, entry.second);
					}
					out += '}';
					break;
				}
				}
			}
		}

		std::string to_json_text(const Any& value)
		{
			std::string out;
			append_json(out, value);
			return out;
		}

		std::string to_text(const Any& value)
		{
			std::string out;
			append_text(out, value);
			return out;
		}

		// Undefined turns into null and small big integers into numbers, at every depth. Strings,
		// buffers, arrays and maps are rebuilt through the factories instead of sharing the
		// source's payload.
		Any from_any(const Any& value)
		{
			// This is 2^53 - 1; up to this magnitude each integer has its own exact double.
			constexpr int64_t max_safe = 9007199254740991;
			switch (value.kind())
			{
			case AnyKind::Null:
			case AnyKind::Undefined:
				return Any::null();
			case AnyKind::Bool:
			case AnyKind::Number:
				return value;
			case AnyKind::BigInt:
			{
				const int64_t n = value.as_big_int();
				// 5 becomes the number 5, while 9007199254740992 stays a BigInt.
				if (n >= -max_safe && n <= max_safe)
				{
					return Any::number(static_cast<double>(n));
				}
				return value;
			}
			case AnyKind::String:
				return Any::string(value.as_string());
			case AnyKind::Buffer:
				return Any::buffer(value.as_buffer());
			case AnyKind::Array:
			{
				std::vector<Any> values;
				values.reserve(value.as_array().size());
				for (const Any& element : value.as_array())
				{
					values.push_back(from_any(element));
				}
				return Any::array(std::move(values));
			}
			case AnyKind::Map:
			{
				std::vector<AnyEntry> entries;
				entries.reserve(value.as_map().size());
				for (const AnyEntry& entry : value.as_map())
				{
					entries.emplace_back(entry.first, from_any(entry.second));
				}
				return Any::map(std::move(entries));
			}
			}
			return Any::null();
		}
	}
}
