// UBFTopLevelHTMLUI: the object of the HTML user interface that binds itself and the binding
// objects queued for it into the page.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/UI/BFPageBinding.h"

#include <memory>
#include <string>
#include <vector>

class UBFTopLevelHTMLUI : public UObject
{
	DECLARE_CLASS(UBFTopLevelHTMLUI, UObject)

public:
	struct FQueuedBinding
	{
		TWeakObjectPtr<UObject> Object;
		std::string Name;
	};

	// When marked, binds itself under its binding name and clears the mark; then binds every queued
	// object (those still alive) under its own name and empties the queue. Bindings are permanent.
	virtual void BindIntoPage();

	bool bMarkedForBinding = false;
	std::string BindingName;
	std::vector<FQueuedBinding> BindingQueue;
	std::shared_ptr<IBFPageBinding> Page;
};
