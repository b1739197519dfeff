/*
 * Gathers the damaged areas of a dialog tree and repaints just those in one frame. Update lets the
 * children change, then Refresh collects their damage, clips and merges it, paints, and calls
 * Settle so that the same damage is not reported again. A partial repaint goes through `scratch`,
 * because children may paint outside the area asked for.
 */
#include "ui/desktop.h"

#include <algorithm>
#include <cstring>

#include "ui/font.h"

namespace xUi
{

namespace
{

// Replaces two areas that overlap by the one rectangle holding both; false when none do.
bool MergeTwo(std::vector<eRect>& areas)
{
  // Stops after one merge, since the erase shifts the list and the larger rectangle may now
  // overlap areas already compared; Refresh repeats it until nothing overlaps.
  for(size_t i = 0; i < areas.size(); ++i)
    for(size_t j = i + 1; j < areas.size(); ++j)
      if(areas[i].Intersects(areas[j]))
      {
        areas[i] = areas[i].Union(areas[j]);
        areas.erase(areas.begin() + j);
        return true;
      }
  return false;
}

void CopyArea(const eBuffer<eRGBA>& from, eBuffer<eRGBA>& to, const eRect& area)
{
  for(int y = area.topLeft.y; y < area.bottomRight.y; ++y)
    std::memcpy(&to.At(area.topLeft.x, y), &from.At(area.topLeft.x, y), sizeof(eRGBA) * area.Width());
}

// The font is one for all desktops: two games in one process (as tests run them) share it.
int fontUsers = 0;

} // namespace

eDesktop::eDesktop() : current(nullptr), frame(Width, Height), scratch(Width, Height)
{
  // The first desktop creates the shared font and the last one to go deletes it.
  if(fontUsers++ == 0)
    font = new eFont;
}

eDesktop::~eDesktop()
{
  if(--fontUsers > 0)
    return;
  delete font;
  font = nullptr;
}

bool eDesktop::Command(char c)
{
  return current ? current->Command(c) : false;
}

bool eDesktop::Update()
{
  // The children's results can be ignored, as Refresh finds the changes through Damage.
  for(eDialog* child : children)
    child->Update();
  return Refresh();
}

bool eDesktop::Refresh()
{
  const eRect whole(ePoint2(0, 0), ePoint2(frame.width, frame.height));
  std::vector<eRect> areas;
  if(!valid)
    areas.push_back(whole);
  else
  {
    for(const eDialog* child : children)
      child->Damage(areas);
  }
  // CopyArea and the clearing of `scratch` index without bounds checks, so areas must lie inside
  // the frame from here on.
  for(eRect& area : areas)
    area = area.Intersection(whole);
  areas.erase(std::remove_if(areas.begin(), areas.end(), [](const eRect& area) { return area.Empty(); }),
              areas.end());
  if(areas.empty())
    return false;
  while(MergeTwo(areas))
    ;
  // After merging, an area as large as the frame has absorbed all the others, so looking at the
  // first is enough.
  if(areas.front() == whole)
  {
    frame.Clear();
    Paint(frame);
  }
  else
  {
    for(const eRect& area : areas)
      RepaintArea(area);
  }
  Settle();
  repainted = areas;
  return true;
}

void eDesktop::RepaintArea(const eRect& area)
{
  for(int y = area.topLeft.y; y < area.bottomRight.y; ++y)
    std::fill(&scratch.At(area.topLeft.x, y), &scratch.At(area.topLeft.x, y) + area.Width(), eRGBA());
  // PaintOwn rather than Paint, so that children which do not touch the area can be skipped.
  PaintOwn(scratch);
  for(eDialog* child : children)
  {
    if(child->Bounds().Intersects(area))
      child->PaintArea(scratch, area);
  }
  CopyArea(scratch, frame, area);
}

} // namespace xUi
