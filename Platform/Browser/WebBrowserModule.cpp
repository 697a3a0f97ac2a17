/*
 * Registers and loads the module on demand, and creates its browser object when first asked for
 * it.
 */
#include "Platform/Browser/WebBrowserModule.h"

#include "Platform/Framework/Modules/ModuleManager.h"

IMPLEMENT_MODULE(FWebBrowserModule, WebBrowser)

FWebBrowserModule& FWebBrowserModule::Get()
{
	FModuleManager& Manager = FModuleManager::Get();
	if (!Manager.IsModuleRegistered("WebBrowser"))
	{
		Manager.RegisterModule("WebBrowser", &CreateModule_WebBrowser);
	}
	return static_cast<FWebBrowserModule&>(Manager.LoadModuleChecked("WebBrowser"));
}

void FWebBrowserModule::ShutdownModule()
{
	if (Singleton)
	{
		// Stopped explicitly, because other holders of the shared pointer can keep the object
		// alive after the reset.
		Singleton->Shutdown();
		Singleton.reset();
	}
}

std::shared_ptr<FWebBrowserSingleton> FWebBrowserModule::GetSingleton()
{
	if (!Singleton)
	{
		Singleton = FWebBrowserSingleton::Create();
	}
	return Singleton;
}
