/*
 * Collects widget descriptions into named roots that persist across frames. BeginViewportRoot
 * opens a root and empties it, the slot calls fill in a pending slot, and AddWidget appends each
 * widget to a flat list with that slot and the index of its parent. All calls share one static
 * builder, so begins and ends must pair up, and EndRoot must run before another root can open.
 * Readers get either the roots stamped with the current frame or one root by name.
 */
#include "Platform/Framework/ImmediateUI/SlateIM.h"

#include "Platform/Framework/Engine/CoreGlobals.h"

#include <algorithm>
#include <memory>

namespace
{
	struct FBuilder
	{
		// Held by pointer so that a root's address, kept in Open and handed out to readers, stays
		// valid when the vector grows.
		std::vector<std::unique_ptr<FSlateIMRoot>> Roots;
		FSlateIMRoot* Open = nullptr;
		// Indices of the open canvases and borders, innermost last.
		std::vector<int32> Stack;
		FSlateIMSlot Next;
	};

	FBuilder& Builder()
	{
		static FBuilder Instance;
		return Instance;
	}

	FSlateIMWidget MakeWidget(ESlateIMWidgetKind Kind)
	{
		FSlateIMWidget Widget;
		Widget.Kind = Kind;
		return Widget;
	}

	void AddWidget(FSlateIMWidget Widget, bool bOpens)
	{
		FBuilder& State = Builder();
		// With no root open the widget is dropped and nothing is pushed, so the matching Close
		// finds an empty stack and does nothing.
		if (State.Open == nullptr)
		{
			return;
		}
		// A canvas at index 0 holding a border at 1 that holds a text gives the parents -1, 0 and
		// 1.
		Widget.Parent = State.Stack.empty() ? -1 : State.Stack.back();
		Widget.Slot = State.Next;
		// The pending slot serves one widget; without the reset its padding and alignment would
		// carry over to the next.
		State.Next = FSlateIMSlot();
		State.Open->Widgets.push_back(std::move(Widget));
		if (bOpens)
		{
			State.Stack.push_back(static_cast<int32>(State.Open->Widgets.size()) - 1);
		}
	}

	void Close()
	{
		FBuilder& State = Builder();
		if (!State.Stack.empty())
		{
			State.Stack.pop_back();
		}
	}
}

namespace SlateIM
{
	bool BeginViewportRoot(std::string_view Name)
	{
		FBuilder& State = Builder();
		if (State.Open != nullptr)
		{
			return false;
		}
		auto Found = std::find_if(State.Roots.begin(), State.Roots.end(), [Name](const auto& Root) { return Root->Name == Name; });
		if (Found == State.Roots.end())
		{
			State.Roots.push_back(std::make_unique<FSlateIMRoot>());
			// Growing the vector may move its storage and invalidate iterators, so the new last
			// element is looked up again.
			Found = State.Roots.end() - 1;
			(*Found)->Name = std::string(Name);
		}
		State.Open = Found->get();
		State.Open->Frame = GFrameCounter;
		// Cleared on opening and not in EndRoot, so the last description stays readable until the
		// root is described again.
		State.Open->Widgets.clear();
		State.Stack.clear();
		State.Next = FSlateIMSlot();
		return true;
	}

	void EndRoot()
	{
		FBuilder& State = Builder();
		State.Open = nullptr;
		State.Stack.clear();
	}

	void BeginCanvas()
	{
		AddWidget(MakeWidget(ESlateIMWidgetKind::Canvas), /*bOpens=*/true);
	}

	void EndCanvas()
	{
		Close();
	}

	void NextCanvasSlot(const FVector2D& Position, bool bAutoSize, ESlateIMAlignment Horizontal, ESlateIMAlignment Vertical)
	{
		// Padding and minimum width are left alone, so those may be set before or after this call;
		// for the alignments the later call wins.
		FSlateIMSlot& Next = Builder().Next;
		Next.Position = Position;
		Next.bAutoSize = bAutoSize;
		Next.HorizontalAlignment = Horizontal;
		Next.VerticalAlignment = Vertical;
	}

	void Padding(const FSlateIMMargin& Margin)
	{
		Builder().Next.Padding = Margin;
	}

	void MinWidth(float Width)
	{
		Builder().Next.MinWidth = Width;
	}

	void HAlign(ESlateIMAlignment Alignment)
	{
		Builder().Next.HorizontalAlignment = Alignment;
	}

	void VAlign(ESlateIMAlignment Alignment)
	{
		Builder().Next.VerticalAlignment = Alignment;
	}

	void BeginBorder(const FLinearColor& BrushColor, const FSlateIMMargin& ContentPadding)
	{
		FSlateIMWidget Border = MakeWidget(ESlateIMWidgetKind::Border);
		Border.BrushColor = BrushColor;
		Border.ContentPadding = ContentPadding;
		AddWidget(std::move(Border), /*bOpens=*/true);
	}

	void EndBorder()
	{
		Close();
	}

	void Text(std::string_view Text, const FSlateIMTextStyle& Style)
	{
		FSlateIMWidget Label = MakeWidget(ESlateIMWidgetKind::Text);
		Label.Text = std::string(Text);
		Label.TextStyle = Style;
		AddWidget(std::move(Label), /*bOpens=*/false);
	}

	std::vector<const FSlateIMRoot*> GetCurrentRoots()
	{
		std::vector<const FSlateIMRoot*> Current;
		for (const auto& Root : Builder().Roots)
		{
			// A root that was not opened this frame is left out but stays stored, so FindRoot
			// still returns it.
			if (Root->Frame == GFrameCounter)
			{
				Current.push_back(Root.get());
			}
		}
		return Current;
	}

	const FSlateIMRoot* FindRoot(std::string_view Name)
	{
		const FBuilder& State = Builder();
		const auto Found = std::find_if(State.Roots.begin(), State.Roots.end(), [Name](const auto& Root) { return Root->Name == Name; });
		return Found == State.Roots.end() ? nullptr : Found->get();
	}

	void ResetForTests()
	{
		// This destroys the roots, so pointers obtained earlier from FindRoot or GetCurrentRoots
		// must not be used afterwards.
		Builder() = FBuilder();
	}
}
