// A handle to one replica of a shared document: its store behind a borrow flag that admits any
// number of read transactions or exactly one write transaction, never waiting.
#pragma once

#include "CrdtLib/wefta/DocOptions.h"

#include <memory>

namespace wefta
{
	struct DocState;

	class Doc
	{
	public:
		// A document with default options (random client id and guid).
		Doc();
		explicit Doc(DocOptions options);
		explicit Doc(std::shared_ptr<DocState> state) : state(std::move(state)) {}

		uint64_t client_id() const;
		const SharedString& guid() const;
		const DocOptions& options() const;

		DocState& shared() const { return *state; }
		const std::shared_ptr<DocState>& handle() const { return state; }
		bool operator==(const Doc& other) const { return state == other.state; }

		// "Doc(id: N, guid: G)"
		std::string to_text() const;

	private:
		std::shared_ptr<DocState> state;
	};

	namespace doc
	{
		Doc new_with_options(DocOptions options);
	}
}
