// The page tests' world: the model fixture's world and player controller, with a test page behind
// the browser widget that records what is bound, unbound and run, and calls the bound objects'
// functions as the page's script would.
#pragma once

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/Json/JsonFunctionCall.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/UI/BFBindingCallbackResponse.h"
#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "tests/Support/ModelTestFixture.h"

#include <string>
#include <vector>

class UBFTestPageWidget : public ULocalWebBrowserWidget
{
	DECLARE_CLASS(UBFTestPageWidget, ULocalWebBrowserWidget)

public:
	struct FBinding
	{
		std::string Name;
		UObject* Object = nullptr;
		bool bPermanent = false;
	};

	void BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent) override;
	void UnbindUObject(const std::string& Name, UObject* Object, bool bIsPermanent) override;
	void ExecuteJavascript(const std::string& Script) override { Scripts.push_back(Script); }
	void LoadInitialUrl() override { Log.push_back("load"); }
	void SetWindowZone(int32 Zone, const FIntRect& Rect, bool bScaleByDpi) override;
	void CloseWindow() override { Log.push_back("close window"); }
	void ToggleMaximizeWindow() override { Log.push_back("toggle maximize"); }
	void MinimizeWindow() override { Log.push_back("minimize"); }
	void HandleRadialMenuShown() override { Log.push_back("radial shown"); }
	void HandleRadialMenuHidden() override { Log.push_back("radial hidden"); }
	void FocusBrowser() override { Log.push_back("focus"); }

	// window.ue.<Name>.<Function>(...Arguments), the arguments as a JSON array text.
	FJsonCallResult Call(const std::string& Name, const std::string& Function, const std::string& ArgumentsJson) const;
	// The same for a function answering a callback response.
	FBFBindingCallbackResponse Request(const std::string& Name, const std::string& Function, const std::string& ArgumentsJson) const;
	UObject* Find(const std::string& Name) const;
	// The local hub's event "message" with the text, as the page sends a typed message; whether it
	// was answered with success.
	bool SendTypedMessage(const std::string& Text) const;
	// The page's pull of the local hub's queue: the typed messages, condensed, in order.
	std::vector<std::string> PullTypedMessages() const;
	std::vector<std::string> BoundNames() const;

	std::vector<FBinding> Bindings;
	// "bind <name>", "unbind <name>", "load" and the window operations ("zone <zone> <min x> <min
	// y> <max x> <max y> <dpi flag>", "close window", ...), in order.
	std::vector<std::string> Log;
	std::vector<std::string> Scripts;
};

// An embedded web widget class that may be made (the widget's class is abstract).
class UBFTestEmbedWebWidget : public UBFEmbedWebWidget
{
	DECLARE_CLASS(UBFTestEmbedWebWidget, UBFEmbedWebWidget)
};

class FBFPageTestFixture : public FBFModelTestFixture
{
protected:
	FBFPageTestFixture()
	{
		Page = NewObject<UBFTestPageWidget>(World());
		Page->AddToRoot();
		Embed = NewObject<UBFTestEmbedWebWidget>(World());
		Embed->AddToRoot();
		Embed->BrowserWidget = Page;
	}

	~FBFPageTestFixture() override
	{
		Embed->RemoveFromRoot();
		Page->RemoveFromRoot();
	}

	// A main screen made active in the embedded widget.
	UBFMainScreenUI* ShowMainScreen()
	{
		UBFMainScreenUI* Screen = NewObject<UBFMainScreenUI>(World());
		Embed->SetActiveUI(Screen);
		return Screen;
	}

	UBFTestPageWidget* Page = nullptr;
	UBFTestEmbedWebWidget* Embed = nullptr;
};
