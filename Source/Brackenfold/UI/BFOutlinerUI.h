// UBFOutlinerUI ("bfoutliner"): serves the page the current project's JSON form.
#pragma once

#include "Source/Brackenfold/UI/BFBindingCallbackResponse.h"
#include "Source/Brackenfold/UI/BFHTMLUI.h"

class UBFOutlinerUI : public UBFHTMLUI
{
	DECLARE_CLASS(UBFOutlinerUI, UBFHTMLUI)

public:
	std::string GetBindName() const override { return "bfoutliner"; }

	// The project of the world's first player controller's data owner; Failed without one.
	FBFBindingCallbackResponse GetProjectRootData();
};
