/*
 * Serves the build information, made with the schema version, to the page as an answer that
 * reports success.
 */
#include "Source/Brackenfold/UI/BFHTMLCoreAppBindings.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Utils/BFBuildInfo.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"

IMPLEMENT_CLASS(UBFHTMLCoreAppBindings, "/Script/Brackenfold")
{
	Class.Function("GetAppConfig", &ThisClass::GetAppConfig);
}

FBFBindingCallbackResponse UBFHTMLCoreAppBindings::GetAppConfig()
{
	if (AppConfig == nullptr)
	{
		// Only the JSON object is kept; the text is written anew for each call.
		AppConfig = BFBuildInfo::MakeBuildInformationJson(BFSchema::SchemaVersion);
	}
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(AppConfig));
}
