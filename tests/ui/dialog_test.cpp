/*
 * Checks the dialog tree: invalidation, updating, painting and release. The probes write their
 * calls into a shared log, from which the tests read the order in which a parent reaches its
 * children. Children are held as raw pointers. Destroy deletes them while Remove only detaches, so
 * probes on the stack are removed or dropped and probes made with new are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/dialog.h"

namespace
{

using xUi::eDialog;

// Records what happens to it so the tree operations can be observed.
class eProbe : public eDialog
{
public:
  // Starts valid, unlike a plain dialog, so a probe causes no repaint unless the test makes it
  // invalid. The log is not owned and must outlive the probe, whose destructor still writes to it.
  explicit eProbe(std::vector<std::string>* _log, const std::string& _name = "") : log(_log), name(_name) { valid = true; }
  ~eProbe() override { log->push_back("delete " + name); }
  void Destroy() override
  {
    // Logged before the base call, so the entry precedes those of the children.
    log->push_back("destroy " + name);
    eDialog::Destroy();
  }
  void Paint(eBuffer<eRGBA>& frame) override
  {
    log->push_back("paint " + name);
    eDialog::Paint(frame);
  }
  bool Update() override
  {
    log->push_back("update " + name);
    return eDialog::Update();
  }
  std::vector<std::string>* log;
  std::string name;
};

TEST(Dialog, StartsEmptyAndInvalid)
{
  eDialog d;
  EXPECT_EQ(ePoint2(0, 0), d.topLeft);
  EXPECT_EQ(ePoint2(0, 0), d.bottomRight);
  EXPECT_TRUE(d.text.empty());
  EXPECT_TRUE(d.children.empty());
  EXPECT_FALSE(d.valid);
  EXPECT_FALSE(d.Command('a'));
}

TEST(Dialog, TextInvalidatesOnlyWhenItChanges)
{
  eDialog d;
  d.Text("check");
  d.valid = true;
  d.Text("check");
  EXPECT_TRUE(d.valid);
  d.Text("draw");
  EXPECT_FALSE(d.valid);
  EXPECT_EQ("draw", d.text);
}

TEST(Dialog, InsertAndRemoveInvalidateTheParent)
{
  std::vector<std::string> log;
  eDialog parent;
  eProbe child(&log), stranger(&log);
  parent.valid = true;
  parent.Insert(&child);
  EXPECT_FALSE(parent.valid);

  parent.valid = true;
  // Removing a dialog that is not a child changes nothing, so no repaint is due.
  parent.Remove(&stranger);
  EXPECT_TRUE(parent.valid);
  ASSERT_EQ(1u, parent.children.size());

  parent.Remove(&child);
  EXPECT_FALSE(parent.valid);
  EXPECT_TRUE(parent.children.empty());
}

TEST(Dialog, ValidOnlyWhenEveryChildIs)
{
  std::vector<std::string> log;
  eDialog parent;
  eProbe a(&log), b(&log);
  parent.Insert(&a);
  parent.Insert(&b);
  parent.valid = true;
  EXPECT_TRUE(parent.Valid());
  // One invalid child is enough, even under a valid parent.
  b.valid = false;
  EXPECT_FALSE(parent.Valid());
  EXPECT_TRUE(parent.Update());
  b.valid = true;
  parent.valid = false;
  EXPECT_FALSE(parent.Valid());
  // These probes live on the stack and Destroy would delete them, so the list is simply emptied.
  parent.children.clear();
}

TEST(Dialog, UpdateAsksEveryChildInOrder)
{
  std::vector<std::string> log;
  eDialog parent;
  parent.Insert(new eProbe(&log, "a"));
  parent.Insert(new eProbe(&log, "b"));
  parent.valid = true;
  // Nothing is invalid, so the result is false, yet both children are still asked.
  EXPECT_FALSE(parent.Update());
  EXPECT_EQ((std::vector<std::string>{ "update a", "update b" }), log);
  parent.Destroy();
}

TEST(Dialog, DestroyReleasesTheWholeTreeDepthFirst)
{
  std::vector<std::string> log;
  eDialog root;
  eProbe* a = new eProbe(&log, "a");
  a->Insert(new eProbe(&log, "a1"));
  root.Insert(a);
  root.Insert(new eProbe(&log, "b"));
  root.Destroy();
  EXPECT_TRUE(root.children.empty());
  // Destroy empties a dialog without deleting it; its parent deletes it afterwards. That is why a1
  // is gone before a, and why the root can live on the stack.
  EXPECT_EQ((std::vector<std::string>{ "destroy a", "destroy a1", "delete a1", "delete a", "destroy b", "delete b" }), log);
}

TEST(Dialog, PaintClearsItsRectangleThenPaintsChildrenInOrder)
{
  std::vector<std::string> log;
  eBuffer<eRGBA> frame(40, 30);
  const eRGBA grey(90, 90, 90, 255);
  FillBlock(frame, 0, 0, 40, 30, grey);

  eDialog d;
  d.topLeft = ePoint2(10, 5);
  // The lower right corner is exclusive: x 10 to 20 and y 5 to 25 clear a block of 10 x 20 pixels.
  d.bottomRight = ePoint2(20, 25);
  d.Insert(new eProbe(&log, "a"));
  d.Insert(new eProbe(&log, "b"));
  d.Paint(frame);

  EXPECT_TRUE(d.valid);
  EXPECT_TRUE(BlockIs(frame, 10, 5, 10, 20, eRGBA()));
  // The four strips together make up the rest of the frame.
  EXPECT_TRUE(BlockIs(frame, 0, 0, 40, 5, grey));
  EXPECT_TRUE(BlockIs(frame, 0, 25, 40, 5, grey));
  EXPECT_TRUE(BlockIs(frame, 0, 5, 10, 20, grey));
  EXPECT_TRUE(BlockIs(frame, 20, 5, 20, 20, grey));
  EXPECT_EQ((std::vector<std::string>{ "paint a", "paint b" }), log);
  d.Destroy();
}

TEST(Dialog, EmptyRectangleAndTextPaintNothingOfTheirOwn)
{
  std::vector<std::string> log;
  eBuffer<eRGBA> frame(8, 8);
  FillBlock(frame, 0, 0, 8, 8, eRGBA(1, 2, 3, 4));
  eDialog d;
  d.Insert(new eProbe(&log, "a"));
  d.Paint(frame);
  EXPECT_TRUE(BlockIs(frame, 0, 0, 8, 8, eRGBA(1, 2, 3, 4)));
  EXPECT_EQ(std::vector<std::string>{ "paint a" }, log);
  d.Destroy();
}

TEST(Dialog, RectangleReachingPastTheFrameIsClipped)
{
  eBuffer<eRGBA> frame(8, 8);
  FillBlock(frame, 0, 0, 8, 8, eRGBA(1, 2, 3, 4));
  eDialog d;
  // Clipping to the 8 x 8 frame leaves x 0 to 8 and y 6 to 8, a block of 8 x 2.
  d.topLeft = ePoint2(-4, 6);
  d.bottomRight = ePoint2(100, 100);
  d.Paint(frame);
  EXPECT_TRUE(BlockIs(frame, 0, 6, 8, 2, eRGBA()));
  EXPECT_TRUE(BlockIs(frame, 0, 0, 8, 6, eRGBA(1, 2, 3, 4)));
}

} // namespace
