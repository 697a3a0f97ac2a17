// The state of one document behind its borrow flag: options, root types, blocks, pending parts,
// sub-documents and the weak-link bookkeeping.
#pragma once

#include "CrdtLib/wefta/BlockStore.h"
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/DocOptions.h"

#include <atomic>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace wefta
{
	struct Store
	{
		explicit Store(DocOptions options);
		~Store();
		Store(const Store&) = delete;
		Store& operator=(const Store&) = delete;

		DocOptions options;
		std::unordered_map<SharedString, std::unique_ptr<Branch>, SharedStringHash, SharedStringEqual> root_types;
		// Every live branch of the document.
		std::unordered_set<Branch*> branch_registry;
		BlockStore blocks;
		// For every item quoted by weak links, the weak-link branches that quote it.
		std::unordered_map<Item*, std::unordered_set<Branch*>> item_links;
		// The item whose content is this document, for a sub-document.
		Item* parent_item = nullptr;
		// Branches whose item content was collected: kept so that handles given out stay valid.
		std::vector<std::unique_ptr<Branch>> retired_branches;
	};

	// The shared block behind every `Doc` handle.
	struct DocState
	{
		explicit DocState(DocOptions options) : store(std::move(options)) {}

		// 0: free; 1 to 2^63 - 1: that many readers; 2^63 and above: one writer.
		std::atomic<uint64_t> borrow{0};
		Store store;
	};
}
