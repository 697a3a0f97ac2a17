// The line layer over the scene colour: premultiplied "over" for every pixel of the view rectangle.
// The multisampled variant first resolves each pixel's samples with a tent filter of the
// permutation's width (0: the first sample, 1: the pixel's own samples, 2 and 3: neighbours too).
layout(local_size_x = 8, local_size_y = 8) in;

#if RESOLVE_MSAA
layout(binding = 0) uniform sampler2DMS Tex;
#else
layout(binding = 0) uniform sampler2D Tex;
#endif
layout(binding = 1) uniform sampler2D InputTexture;
layout(binding = 0, rgba8) uniform writeonly image2D OutFinal;
uniform ivec4 ViewRect;

#if RESOLVE_MSAA
vec4 PixelAverage(ivec2 Pixel)
{
	int Samples = textureSamples(Tex);
	vec4 Sum = vec4(0.0);
	for (int Sample = 0; Sample < Samples; ++Sample)
	{
		Sum += texelFetch(Tex, Pixel, Sample);
	}
	return Sum / float(Samples);
}

vec4 ResolveLine(ivec2 Pixel)
{
	if (FILTER_WIDTH == 0)
	{
		return texelFetch(Tex, Pixel, 0);
	}
	int Radius = FILTER_WIDTH - 1;
	vec4 Sum = vec4(0.0);
	float Weights = 0.0;
	for (int Y = -Radius; Y <= Radius; ++Y)
	{
		for (int X = -Radius; X <= Radius; ++X)
		{
			ivec2 Neighbour = Pixel + ivec2(X, Y);
			if (any(lessThan(Neighbour, ViewRect.xy)) || any(greaterThanEqual(Neighbour, ViewRect.zw)))
			{
				continue;
			}
			float Weight = float(Radius + 1 - abs(X)) * float(Radius + 1 - abs(Y));
			Sum += PixelAverage(Neighbour) * Weight;
			Weights += Weight;
		}
	}
	return Sum / Weights;
}
#else
vec4 ResolveLine(ivec2 Pixel)
{
	return texelFetch(Tex, Pixel, 0);
}
#endif

void BlendCS()
{
	ivec2 Pixel = ViewRect.xy + ivec2(gl_GlobalInvocationID.xy);
	if (any(greaterThanEqual(Pixel, ViewRect.zw)))
	{
		return;
	}
	vec4 Line = ResolveLine(Pixel);
	vec4 Scene = texelFetch(InputTexture, Pixel, 0);
	imageStore(OutFinal, Pixel, vec4(Line.rgb + Scene.rgb * (1.0 - Line.a), Line.a + Scene.a * (1.0 - Line.a)));
}
