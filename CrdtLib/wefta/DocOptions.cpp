/*
 * Draws random client ids and guids, and turns a document's options into the map a sub-document
 * carries and back. Both drawing functions take one value from a per-thread generator and seed a
 * short-lived one with it, so threads share no state and need no lock. The map holds neither guid
 * nor client id: reading it back takes the guid as an argument and draws a new client id.
 */
#include "CrdtLib/wefta/DocOptions.h"

#include <chrono>
#include <functional>
#include <thread>

namespace wefta::doc
{
	namespace
	{
		// wyrand: a small non-cryptographic 64-bit generator.
		struct WyRand
		{
			uint64_t state;

			uint64_t next()
			{
				state += 0xa0761d6478bd642full;
				const __uint128_t t = static_cast<__uint128_t>(state) * (state ^ 0xe7037ed1a0b428dbull);
				return static_cast<uint64_t>(t >> 64) ^ static_cast<uint64_t>(t);
			}
		};

		WyRand& thread_generator()
		{
			// Seeded once per thread, on first use. The thread id is mixed in so that threads
			// starting on the same clock tick do not simply share a seed.
			thread_local WyRand generator{[] {
				const uint64_t now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
				const uint64_t thread = std::hash<std::thread::id>()(std::this_thread::get_id());
				uint64_t seed = now ^ (thread * 0x9E3779B97F4A7C15ull);
				seed ^= seed >> 33;
				seed *= 0xff51afd7ed558ccdull;
				seed ^= seed >> 33;
				return seed;
			}()};
			return generator;
		}

		SharedString guid_from(WyRand& generator)
		{
			const uint64_t a = generator.next();
			const uint64_t b = generator.next();
			uint8_t bytes[16];
			for (int i = 0; i < 8; ++i)
			{
				bytes[i] = static_cast<uint8_t>(a >> (8 * i));
				bytes[8 + i] = static_cast<uint8_t>(b >> (8 * i));
			}
			// Version and variant bits overwrite random ones, leaving 122 random bits: 0xAB in
			// byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
			bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
			bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
			static const char hex[] = "0123456789abcdef";
			std::string text;
			text.reserve(36);
			for (int i = 0; i < 16; ++i)
			{
				if (i == 4 || i == 6 || i == 8 || i == 10)
				{
					text += '-';
				}
				text += hex[bytes[i] >> 4];
				text += hex[bytes[i] & 15];
			}
			return SharedString(text);
		}
	}

	DocOptions default_options()
	{
		WyRand fresh{thread_generator().next()};
		uint32_t r = 0;
		// Zero is drawn again so that the subtraction below cannot wrap: 1 gives client id 0, and
		// 0xFFFFFFFF gives 4294967294.
		while (r == 0)
		{
			r = static_cast<uint32_t>(fresh.next());
		}
		DocOptions options;
		options.client_id = r - 1;
		options.guid = guid_from(fresh);
		return options;
	}

	SharedString new_guid()
	{
		WyRand fresh{thread_generator().next()};
		return guid_from(fresh);
	}

	Any options_to_any(const DocOptions& options)
	{
		std::vector<AnyEntry> entries;
		// The map stores the opposite of the field; options_from_any negates it again.
		entries.emplace_back(SharedString("gc"), Any::boolean(!options.skip_gc));
		if (options.collection_id)
		{
			entries.emplace_back(SharedString("collectionId"), Any::string(*options.collection_id));
		}
		entries.emplace_back(SharedString("encoding"), Any::big_int(options.offset_kind == OffsetKind::Bytes ? 1 : 0));
		entries.emplace_back(SharedString("autoLoad"), Any::boolean(options.auto_load));
		entries.emplace_back(SharedString("shouldLoad"), Any::boolean(options.should_load));
		return Any::map(std::move(entries));
	}

	DocOptions options_from_any(SharedString guid, const Any& value)
	{
		DocOptions options = default_options();
		options.should_load = false;
		options.guid = std::move(guid);
		if (!value.is(AnyKind::Map))
		{
			return options;
		}
		if (const Any* collection = value.find("collectionId"); collection && collection->is(AnyKind::String))
		{
			options.collection_id = std::string(collection->as_string());
		}
		if (const Any* auto_load = value.find("autoLoad"); auto_load && auto_load->is(AnyKind::Bool))
		{
			options.auto_load = auto_load->as_bool();
		}
		if (const Any* gc = value.find("gc"); gc && gc->is(AnyKind::Bool))
		{
			options.skip_gc = !gc->as_bool();
		}
		// A missing key keeps the default, Bytes. A key that is present selects Bytes only as the
		// big integer 1; another number or another kind of value selects Utf16.
		if (const Any* encoding = value.find("encoding"))
		{
			const bool bytes = encoding->is(AnyKind::BigInt) && encoding->as_big_int() == 1;
			options.offset_kind = bytes ? OffsetKind::Bytes : OffsetKind::Utf16;
		}
		return options;
	}
}
