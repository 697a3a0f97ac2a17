// UBFHTMLCoreAppBindings ("bfcoreapp"): serves the page the build information.
#pragma once

#include "Source/Brackenfold/UI/BFBindingCallbackResponse.h"
#include "Source/Brackenfold/UI/BFHTMLUI.h"

#include <memory>

class FJsonObject;

class UBFHTMLCoreAppBindings : public UBFHTMLUI
{
	DECLARE_CLASS(UBFHTMLCoreAppBindings, UBFHTMLUI)

public:
	std::string GetBindName() const override { return "bfcoreapp"; }

	// The build information as condensed JSON; built on the first call and kept.
	FBFBindingCallbackResponse GetAppConfig();

	std::shared_ptr<FJsonObject> AppConfig;
};
