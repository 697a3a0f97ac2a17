/*
 * Creates the shared state behind a document handle and reads its identity from the store's
 * options. Copies of a handle share one state, so a change to those options shows through all of
 * them.
 */
#include "CrdtLib/wefta/Doc.h"

#include "CrdtLib/wefta/Store.h"

namespace wefta
{
	Doc::Doc() : Doc(doc::default_options()) {}
	Doc::Doc(DocOptions options) : state(std::make_shared<DocState>(std::move(options))) {}

	uint64_t Doc::client_id() const { return state->store.options.client_id; }
	const SharedString& Doc::guid() const { return state->store.options.guid; }
	const DocOptions& Doc::options() const { return state->store.options; }

	std::string Doc::to_text() const
	{
		return "Doc(id: " + std::to_string(client_id()) + ", guid: " + guid().str() + ")";
	}

	namespace doc
	{
		Doc new_with_options(DocOptions options)
		{
			return Doc(std::move(options));
		}
	}
}
