// FBFStatusBarController ("bfstatusbarcontroller"): pushes the status bar's left and right texts
// and the tooltip text to the page, each as its own "set_tooltip" command carrying one key. The
// workspace state connects the tools manager's three status-text events to it. It serves no page
// request.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FText;

class FBFStatusBarController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFStatusBarController"; }

	// {"toolTipText"}.
	void SendTooltip(const FText& Text);
	// {"leftStatusText"}.
	void SendLeftStatusText(const FText& Text);
	// {"rightStatusText"}.
	void SendRightStatusText(const FText& Text);

private:
	void SendText(const char* Key, const FText& Text);
};
