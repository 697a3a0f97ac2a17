// The page's side of a project's shared document, for tests on the shared-state module's relay:
// the module started with a page peer registered on it, and the page's new project document.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"
#include "tests/Support/PagePeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace BFPageProjectDocument
{
// The module loaded with its relay running and a page peer registered on it; null, with the test
// failed, when any of that does not happen.
inline std::unique_ptr<PagePeer> StartModuleWithPagePeer()
{
	BFSharedDocTest::RegisterModuleOnce();
	if (FModuleManager::Get().LoadModule(FBrackenfoldCrdtModule::ModuleName) == nullptr || GCrdtServerUrl.empty())
	{
		ADD_FAILURE() << "the shared-state module did not start its relay";
		return nullptr;
	}
	auto Page = std::make_unique<PagePeer>(GCrdtServerUrl, std::string(BFSchema::SchemaVersion));
	if (!wait_until([&] { return Page->registration_json().find("registeredClients") != nullptr; }))
	{
		ADD_FAILURE() << "the page peer did not register";
		return nullptr;
	}
	return Page;
}

// The page's new document under the id, which it serves already: a project with its library and
// its site.
inline void WriteNewProject(PagePeer& Page, const std::string& DocumentId)
{
	Page.edit(DocumentId,
		[](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
		{
			Root.insert_any(Txn, "_type", wefta::Any::string("project"));
			Root.insert_any(Txn, "_id", wefta::Any::string(FGuid::NewGuid().ToString()));
			const wefta::MapRef Library = Root.insert_new_map(Txn, "library",
				{{wefta::SharedString("_id"), wefta::Any::string(FGuid::NewGuid().ToString())}, {wefta::SharedString("_type"), wefta::Any::string("library")}});
			Library.insert_new_map(Txn, "spaceTypes");
			Root.insert_new_map(Txn, "site",
				{{wefta::SharedString("_id"), wefta::Any::string(FGuid::NewGuid().ToString())}, {wefta::SharedString("_type"), wefta::Any::string("site")}});
		});
}
}
