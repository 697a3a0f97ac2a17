/*
 * Fetches the browser singleton once at module start-up; the call's result is not kept.
 */
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/UELocalWebUIModule.h"

#include "Platform/Browser/WebBrowserModule.h"
#include "Platform/Framework/Modules/ModuleManager.h"

IMPLEMENT_MODULE(FUELocalWebUIModule, UELocalWebUI)

void FUELocalWebUIModule::StartupModule()
{
	FWebBrowserModule::Get().GetSingleton();
}
