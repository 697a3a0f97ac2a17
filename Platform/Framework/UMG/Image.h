// UImage: a widget that shows a texture, tinted by a colour.
#pragma once

#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Framework/UMG/Widget.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

// Declared only by name, which suffices because this header handles textures through pointers.
class UTexture2D;

class UImage : public UWidget
{
	DECLARE_CLASS(UImage, UWidget)

public:
	void SetBrushFromTexture(UTexture2D* Texture) { BrushTexture = Texture; }
	UTexture2D* GetBrushTexture() const { return BrushTexture.Get(); }
	void SetColorAndOpacity(const FLinearColor& Color) { ColorAndOpacity = Color; }
	const FLinearColor& GetColorAndOpacity() const { return ColorAndOpacity; }

	TObjectPtr<UTexture2D> BrushTexture;
	// Starts as opaque white, the neutral tint: multiplying a texel by 1 in each channel leaves it
	// unchanged.
	FLinearColor ColorAndOpacity = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};
