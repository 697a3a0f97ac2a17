// Arbitrary updates applied to a document that holds a small project, as a peer could send them:
// reading the root map as a project and converting it to JSON never crashes, whatever the
// document then holds. The update goes in through the engine; the module reads through the C
// interface as it does in the application.
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtJson.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtObjectRead.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Json/JsonObject.h"
#include "tests/Support/SchemaSampleProject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
	void IgnoreReport(const FAssertionFailure&)
	{
	}

	// The state of a document holding a small project written by the plain writer.
	const std::vector<uint8_t>& ProjectState()
	{
		static const std::vector<uint8_t> State = []
		{
			wefta::DocOptions Options = wefta::doc::default_options();
			Options.client_id = 7;
			CrdtDoc Box{wefta::Doc(Options)};
			CrdtBranch* Root = crdt_doc_root_map(&Box, "root");
			{
				FBFCrdtTransaction Transaction(&Box, true);
				FBFCrdtSchemaWriter::WriteInto(Root, Transaction, *BFSchemaSample::MakeProject({1, 2, 2, 3}));
			}
			wefta::ReadTransaction Txn = wefta::doc::begin_read(Box.Doc);
			return wefta::store::encode_state_as_update_v1(Txn.store(), wefta::StateVector());
		}();
		return State;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const bool bQuiet = (FDebug::SetAssertionHandler(&IgnoreReport), true);
	(void)bQuiet;
	CrdtDoc Box{wefta::Doc(wefta::doc::default_options())};
	(void)wefta::doc::apply_update_v1(Box.Doc, ProjectState());
	(void)wefta::doc::apply_update_v1(Box.Doc, std::span<const uint8_t>(Data, Size));
	CrdtBranch* Root = crdt_doc_root_map(&Box, "root");
	FBFCrdtTransaction Transaction(&Box, false);
	FBFSchemaReadReport Report;
	const std::shared_ptr<FBFSchemaObject> Project = BFSchema::ReadObjectFromCrdtMap(Root, Transaction, &Report);
	(void)BFSchema::ToJsonObject(Project);
	(void)BFCrdtJson::MapToJsonObject(Root, Transaction);
	return 0;
}
