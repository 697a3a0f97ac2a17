// The byte string that tags a write transaction (and keys a subscription).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wefta
{
	struct Origin
	{
		std::string bytes;

		Origin() = default;
		explicit Origin(std::string_view data) : bytes(data) {}

		// The 8 bytes of the number, most significant first (`transaction::origin_from_u64`).
		static Origin from_u64(uint64_t value)
		{
			Origin origin;
			origin.bytes.resize(8);
			for (int i = 0; i < 8; ++i)
			{
				origin.bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (56 - 8 * i));
			}
			return origin;
		}

		bool operator==(const Origin&) const = default;
		bool operator==(std::string_view other) const { return bytes == other; }
	};
}
