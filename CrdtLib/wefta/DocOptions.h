// The options of one document, with their random defaults (client id and guid).
#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/SharedString.h"

#include <cstdint>
#include <optional>
#include <string>

namespace wefta
{
	// The unit of text lengths and indexes that callers give and read.
	enum class OffsetKind : uint8_t
	{
		Bytes = 0,
		Utf16 = 1,
	};

	struct DocOptions
	{
		std::optional<std::string> collection_id;
		SharedString guid;
		uint64_t client_id = 0;
		OffsetKind offset_kind = OffsetKind::Bytes;
		bool skip_gc = false;
		bool auto_load = false;
		bool should_load = true;
	};

	namespace doc
	{
		// Random client id (0 to 2^32 - 2) and version-4 guid from the thread's generator.
		DocOptions default_options();
		// Draws a version-4 UUID text from a fresh generator seeded by the thread's one.
		SharedString new_guid();
		// The plain map a sub-document carries: "gc", "collectionId", "encoding", "autoLoad", "shouldLoad".
		Any options_to_any(const DocOptions& options);
		// Applies the keys of a sub-document's options map to default options (`doc::decode_doc_options`):
		// should load starts false and "shouldLoad" is not read.
		DocOptions options_from_any(SharedString guid, const Any& value);
	}
}
