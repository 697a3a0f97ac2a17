// FBFDataSourceController ("bfdatasourcecontroller"): "get_data_sources": the choices a property
// offers that all the named objects have in common, as {"DataSourceSet": [...]}.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFDataSourceController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFDataSourceController"; }

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
};
