// The window's own blend of a picture onto the pixels that SDL's software renderer draws on, for pictures
// copied texel for pixel with a blend: SDL blends those with a colour or a see-through alpha by a loop of
// plain C, three times as slow as its plain blend, which is itself slower than this. A picture copied without
// a blend it copies too, which SDL does texel by texel, since the picture has an alpha and the pixels none.
#pragma once

#include <SDL.h>

namespace qm {

// Blends `source` of `texture` onto `target` at `at`, within `clip`, to the bit as SDL blends a copy texel
// for pixel with SDL_BLENDMODE_BLEND or SDL_BLENDMODE_ADD and the colour, its alpha too: with a colour or
// added, each texel's channels scaled by the colour's and then by its alpha, out of 255, and laid over the
// pixel or added to it; plainly, by SDL's quicker formula. With SDL_BLENDMODE_NONE and no colour, it is
// copied as SDL copies it. False, with nothing drawn, where this cannot be: a texture not in ARGB8888 that
// can be locked, a source beyond it, a target not in RGB888, another blend, a colour with no blend. Only
// for SDL's software renderer, whose texture that is locked holds its texels, and whose queued calls must
// have been drawn first.
bool BlendCopy(SDL_Texture* texture, const SDL_Rect& source, SDL_Surface* target, SDL_Point at,
               const SDL_Rect& clip, SDL_BlendMode blend, SDL_Color color);

// How many pixels BlendCopy blends at a time: 8 where the processor has AVX2, 4 with SSE2, else 1, or fewer
// where it has been limited to fewer, so that a test can take each width in turn. A turn in the stretch cache
// takes eight at a time where this is 8, else one. Every width gives the same pixels.
int BlendWidth();
void LimitBlendWidth(int most);

}  // namespace qm
