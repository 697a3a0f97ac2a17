/*
 * Routes the page's menu events to bound delegates and queues the commands that open and close the
 * menu. Two constant tables of member pointers drive this: one pairs event names with slots for
 * dispatch, the other lists the slots to unbind. A new tool bound by the menu state needs an entry
 * in both: without the first its event is ignored, without the second its binding stays after
 * UnbindDataEvents.
 */
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <array>

namespace
{
using FSlot = TDelegate<void()> FBFRadialMenuController::*;

// Pairs an event name with a member of the controller class, not of one instance, which lets the
// table be constant and shared by all controllers.
struct FMenuChoice
{
	const char* EventName;
	// Null for a choice the menu offers but no tool serves.
	FSlot Slot;
};

// In the order the choices are compared.
constexpr std::array<FMenuChoice, 18> MenuChoices{{
	{"draw_spine", &FBFRadialMenuController::OnDrawSpine},
	{"draw_perimeter", &FBFRadialMenuController::OnDrawPerimeter},
	{"draw_corridor", &FBFRadialMenuController::OnDrawCorridor},
	{"draw_partition", nullptr},
	{"point_edit", &FBFRadialMenuController::OnPointEdit},
	{"translate", &FBFRadialMenuController::OnTranslate},
	{"duplicate", &FBFRadialMenuController::OnDuplicate},
	{"rotate", &FBFRadialMenuController::OnRotate},
	{"scale", &FBFRadialMenuController::OnScale},
	{"mirror", &FBFRadialMenuController::OnMirror},
	{"measure", &FBFRadialMenuController::OnMeasure},
	{"guide", &FBFRadialMenuController::OnGuide},
	{"isolate", &FBFRadialMenuController::OnIsolate},
	{"draw_deck_polyline", &FBFRadialMenuController::OnDrawDeckPolyline},
	{"draw_deck_partition", &FBFRadialMenuController::OnDrawDeckPartition},
	{"weld_cut", &FBFRadialMenuController::OnWeldCut},
	{"join", &FBFRadialMenuController::OnJoin},
	{"split", &FBFRadialMenuController::OnSplit},
}};

// The slots the radial menu state binds.
constexpr std::array<FSlot, 18> StateSlots{
	&FBFRadialMenuController::OnHideRadial,
	&FBFRadialMenuController::OnDrawSpine,
	&FBFRadialMenuController::OnDrawPerimeter,
	&FBFRadialMenuController::OnPointEdit,
	&FBFRadialMenuController::OnDrawCorridor,
	&FBFRadialMenuController::OnTranslate,
	&FBFRadialMenuController::OnDuplicate,
	&FBFRadialMenuController::OnRotate,
	&FBFRadialMenuController::OnScale,
	&FBFRadialMenuController::OnMirror,
	&FBFRadialMenuController::OnMeasure,
	&FBFRadialMenuController::OnGuide,
	&FBFRadialMenuController::OnIsolate,
	&FBFRadialMenuController::OnWeldCut,
	&FBFRadialMenuController::OnJoin,
	&FBFRadialMenuController::OnSplit,
	&FBFRadialMenuController::OnDrawDeckPartition,
	&FBFRadialMenuController::OnDrawDeckPolyline,
};

// Where the report of a choice without a tool says it comes from.
constexpr const char* ReportSource = "BFRadialMenuController";
constexpr int32 ReportLine = 63;
}

void FBFRadialMenuController::UnbindDataEvents()
{
	// Applying each member pointer to this controller unbinds its own delegate, not a copy.
	for (const FSlot Slot : StateSlots)
	{
		(this->*Slot).Unbind();
	}
}

void FBFRadialMenuController::SendShowRadial(const FVector2D& Position)
{
	QueueCommand(FBFBindingCommand("show_radial", BFJsonUtils::Vector2DToJson(Position)));
}

void FBFRadialMenuController::SendHideRadial()
{
	QueueCommand(FBFBindingCommand("hide_radial"));
}

FBFBindingCallbackResponse FBFRadialMenuController::HandleReceiveEvent(const std::string& EventName, const std::string& /*EventData*/)
{
	// There is no return here, but the choices hold no "hide_radial" entry, so the loop below then
	// matches nothing.
	if (FStringUtils::Equals(EventName, "hide_radial", ESearchCase::IgnoreCase))
	{
		OnHideRadial.ExecuteIfBound();
	}
	for (const FMenuChoice& Choice : MenuChoices)
	{
		// Case is ignored, so "Draw_Spine" reaches the same slot as "draw_spine".
		if (!FStringUtils::Equals(EventName, Choice.EventName, ESearchCase::IgnoreCase))
		{
			continue;
		}
		// The null test must come before the call, since applying a null member pointer is
		// undefined. "draw_partition" takes this path: it is reported and still answered with
		// success.
		if (Choice.Slot == nullptr)
		{
			BF::ReportFailedAssertion(ESentryLevel::Error, ReportSource, ReportLine, "Unexpected Code Entry");
		}
		else
		{
			(this->*Choice.Slot).ExecuteIfBound();
		}
		break;
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}
