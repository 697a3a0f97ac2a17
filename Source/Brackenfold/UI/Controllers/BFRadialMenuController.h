// FBFRadialMenuController ("bfradialmenucontroller"): the page's radial tool menu. The radial menu
// state shows and hides the menu at the cursor and binds the tool slots the menu's choices
// execute; the main screen binds the shown and hidden slots to the browser widget, which takes
// the mouse while the menu is open. Every page event answers success.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFRadialMenuController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFRadialMenuController"; }
	// Unbinds the slots the radial menu state binds; the main screen's shown and hidden slots stay,
	// as the select state unbinds this controller whenever a child state runs.
	void UnbindDataEvents() override;

	// "show_radial" {"X", "Y"}: the page opens the menu centred there (page coordinates).
	void SendShowRadial(const FVector2D& Position);
	// "hide_radial" {}.
	void SendHideRadial();

	TDelegate<void()> OnRadialMenuShown;
	TDelegate<void()> OnRadialMenuHidden;
	TDelegate<void()> OnHideRadial;
	TDelegate<void()> OnDrawSpine;
	TDelegate<void()> OnDrawPerimeter;
	TDelegate<void()> OnPointEdit;
	TDelegate<void()> OnDrawCorridor;
	TDelegate<void()> OnTranslate;
	TDelegate<void()> OnDuplicate;
	TDelegate<void()> OnRotate;
	TDelegate<void()> OnScale;
	TDelegate<void()> OnMirror;
	TDelegate<void()> OnMeasure;
	TDelegate<void()> OnGuide;
	TDelegate<void()> OnIsolate;
	TDelegate<void()> OnWeldCut;
	TDelegate<void()> OnJoin;
	TDelegate<void()> OnSplit;
	TDelegate<void()> OnDrawDeckPartition;
	TDelegate<void()> OnDrawDeckPolyline;

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
};
