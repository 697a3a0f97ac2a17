// The page peer of the C test, over the end-to-end tests' page. A .cc file so that the GoogleTest
// executable of this folder, which takes every .cpp, does not take it.
#include "tests/CrdtLib/bridge/CTestPage.h"

#include "tests/Support/PagePeer.h"
#include "tests/CrdtLib/bridge/TestWait.h"

#include <cstring>

struct CTestPage
{
	PagePeer Peer;
};

extern "C" CTestPage* test_page_start(const char* server_url, const char* schema_version)
{
	auto* Page = new CTestPage{PagePeer(server_url, schema_version)};
	if (!wait_until([&] { return Page->Peer.registration_json().find("registeredClients") != nullptr; }))
	{
		delete Page;
		return nullptr;
	}
	return Page;
}

extern "C" void test_page_serve(CTestPage* page, const char* document_id)
{
	page->Peer.serve(document_id);
}

extern "C" void test_page_set_text(CTestPage* page, const char* document_id, const char* key, const char* text)
{
	page->Peer.set(document_id, key, wefta::Any::string(text));
}

extern "C" void test_page_set_number(CTestPage* page, const char* document_id, const char* key, double number)
{
	page->Peer.set(document_id, key, wefta::Any::number(number));
}

extern "C" void test_page_get_json(CTestPage* page, const char* document_id, const char* key, char* out, unsigned out_size)
{
	const wefta::Any Root = page->Peer.caller_facing_json(document_id);
	const wefta::Any* Value = Root.find(key);
	const std::string Text = Value ? wefta::any::to_json_text(*Value) : "";
	std::strncpy(out, Text.c_str(), out_size - 1);
	out[out_size - 1] = '\0';
}

extern "C" void test_page_announce(CTestPage* page, const char* document_id)
{
	page->Peer.announce(wefta::Any::string(document_id));
}

extern "C" void test_page_stop(CTestPage* page)
{
	delete page;
}
