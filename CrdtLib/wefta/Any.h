// The plain value of the engine: null, undefined, boolean, number, big integer, string, buffer,
// array or text-keyed map. Payloads of strings, buffers, arrays and maps are immutable and shared
// by reference count, so copying a value never copies its contents.
#pragma once

#include "CrdtLib/wefta/SharedString.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wefta
{
	enum class AnyKind : uint8_t
	{
		Null = 0,
		Undefined = 1,
		Bool = 2,
		Number = 3,
		BigInt = 4,
		String = 5,
		Buffer = 6,
		Array = 7,
		Map = 8,
	};

	class Any;
	using AnyEntry = std::pair<SharedString, Any>;

	namespace detail
	{
		struct AnyBox
		{
			std::atomic<uint32_t> refs{1};
		};
		struct BufferBox;
		struct ArrayBox;
		struct MapBox;
	}

	class Any
	{
	public:
		Any() : kind_(AnyKind::Undefined) { payload.ptr = nullptr; }
		Any(const Any& other);
		Any(Any&& other) noexcept : kind_(other.kind_), payload(other.payload)
		{
			other.kind_ = AnyKind::Undefined;
			other.payload.ptr = nullptr;
		}
		Any& operator=(const Any& other);
		Any& operator=(Any&& other) noexcept;
		~Any() { release(); }

		static Any null() { return Any(AnyKind::Null); }
		static Any undefined() { return Any(AnyKind::Undefined); }
		static Any boolean(bool value);
		static Any number(double value);
		static Any big_int(int64_t value);
		static Any string(std::string_view text);
		static Any string(SharedString text);
		static Any buffer(std::span<const uint8_t> bytes);
		static Any buffer(std::vector<uint8_t> bytes);
		static Any array(std::vector<Any> values);
		// A later entry with a key already present replaces the earlier one (`any::map_from_entries`).
		static Any map(std::vector<AnyEntry> entries);

		AnyKind kind() const { return kind_; }
		bool is(AnyKind k) const { return kind_ == k; }

		bool as_bool() const { return payload.boolean; }
		double as_number() const { return payload.number; }
		int64_t as_big_int() const { return payload.big; }
		std::string_view as_string() const;
		SharedString as_shared_string() const;
		std::span<const uint8_t> as_buffer() const;
		std::span<const Any> as_array() const;
		std::span<const AnyEntry> as_map() const;
		// The value under a key of a map, or nullptr.
		const Any* find(std::string_view key) const;

	private:
		explicit Any(AnyKind k) : kind_(k) { payload.ptr = nullptr; }
		void release() noexcept;
		void retain() noexcept;

		AnyKind kind_;
		union
		{
			bool boolean;
			double number;
			int64_t big;
			void* ptr;
		} payload;
	};

	namespace any
	{
		// Equality of plain values: numbers by IEEE equality, maps regardless of entry order.
		bool eq(const Any& a, const Any& b);
		// Compact JSON text of a value.
		std::string to_json_text(const Any& value);
		// Display text of a value.
		std::string to_text(const Any& value);
		// The normalised copy through which map reads return plain values.
		Any from_any(const Any& value);
	}
}
