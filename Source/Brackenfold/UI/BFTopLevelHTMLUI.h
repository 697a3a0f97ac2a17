// UBFTopLevelHTMLUI: one screen of the application shown as the HTML page. A state shows a page by
// naming a class derived from it; the embedded web widget makes it active, which binds what the
// page calls, and then loads the page. Everything the screen puts into the page goes through
// BindIntoPage: the screen itself when it is marked for binding (the main screen never is), then
// the objects queued for it.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/UI/BFHTMLUI.h"

#include <string>
#include <vector>

class UBFTopLevelHTMLUI : public UBFHTMLUI
{
	DECLARE_CLASS(UBFTopLevelHTMLUI, UBFHTMLUI)

public:
	struct FQueuedBinding
	{
		TWeakObjectPtr<UObject> Object;
		std::string Name;
	};

	// When marked, binds the screen under its bind name and clears the mark; then binds every queued
	// object still alive under its own name (a service object through its own binding, so that it
	// knows it is bound) and empties the queue. Every binding is permanent. Without a widget nothing
	// is bound, and the mark and the queue stay for the next call.
	virtual void BindIntoPage(ULocalWebBrowserWidget* Browser);
	void QueueBinding(UObject* Object, std::string Name);

	// A setting of the page class; the loaded address is composed by the browser widget.
	std::string URL;
	bool bMarkedForBinding = false;
	std::vector<FQueuedBinding> BindingQueue;
};
