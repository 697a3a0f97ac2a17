// One selection id's highlight: its pixels take a tint of MeshHighlightColor and, with
// bApplyOutline, the pixels on the border of its region (within two pixels of another id or of
// the view's edge) take MeshOutlineColor. Pixels of other ids, and of no id, keep their value.
layout(local_size_x = 16, local_size_y = 16) in;

layout(binding = 0) uniform sampler2D GBufferSelectionTexture;
layout(binding = 0, rgba8) uniform image2D OutRasterTexture;
uniform vec4 MeshOutlineColor;
uniform vec4 MeshHighlightColor;
uniform uint HighlightedId;
uniform uint bApplyOutline;
uniform ivec4 ViewRect;

const int OutlineWidth = 2;
const float TintStrength = 0.5;

uint IdAt(ivec2 Pixel)
{
	vec4 Texel = texelFetch(GBufferSelectionTexture, Pixel, 0);
	uint Low = uint(clamp(Texel.g, 0.0, 1.0) * 255.0 + 0.5);
	uint High = uint(clamp(Texel.b, 0.0, 1.0) * 255.0 + 0.5);
	return (High << 8) | Low;
}

vec3 LinearToSrgb(vec3 Linear)
{
	vec3 Clamped = clamp(Linear, 0.0, 1.0);
	return mix(Clamped * 12.92, 1.055 * pow(Clamped, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), Clamped));
}

void HighlightSelectionCS()
{
	ivec2 Pixel = ViewRect.xy + ivec2(gl_GlobalInvocationID.xy);
	if (any(greaterThanEqual(Pixel, ViewRect.zw)) || HighlightedId == 0u || IdAt(Pixel) != HighlightedId)
	{
		return;
	}
	vec4 Color = imageLoad(OutRasterTexture, Pixel);
	Color.rgb = mix(Color.rgb, LinearToSrgb(MeshHighlightColor.rgb), TintStrength * clamp(MeshHighlightColor.a, 0.0, 1.0));
	if (bApplyOutline != 0u)
	{
		bool bBorder = false;
		for (int Y = -OutlineWidth; Y <= OutlineWidth && !bBorder; ++Y)
		{
			for (int X = -OutlineWidth; X <= OutlineWidth && !bBorder; ++X)
			{
				ivec2 Neighbour = Pixel + ivec2(X, Y);
				bool bOutside = any(lessThan(Neighbour, ViewRect.xy)) || any(greaterThanEqual(Neighbour, ViewRect.zw));
				bBorder = bOutside || IdAt(Neighbour) != HighlightedId;
			}
		}
		if (bBorder)
		{
			Color.rgb = LinearToSrgb(MeshOutlineColor.rgb);
		}
	}
	imageStore(OutRasterTexture, Pixel, Color);
}
