#include "game/interface/int_strategy_guide.h"

#include <algorithm>
#include <utility>

#include "game/rules/port.h"
#include "game/rules/timers.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kBook = "int_strategy_guide_impl";
constexpr Name kContentsGroup = "obj_int_strategy_guide_toc";
constexpr Name kPageGroup = "obj_int_strategy_guide_page";
constexpr Name kEmptyGroup = "obj_int_strategy_guide_empty";
constexpr Name kPageText = "txt_int_strategy_guide_page";
constexpr Name kImageWindow = "wnd_int_strategy_guide_image";

constexpr double PAGE_CHANGE_ANIM_TIME = 0.2;
constexpr int kImagePlaces = 6;
constexpr int kContentsRows = 29;

constexpr double TEXT_WIDTH_1 = 380, TEXT_WIDTH_2 = 400, TEXT_WIDTH_3 = 420;
constexpr double IMAGE_COLUMN_1 = 15, IMAGE_COLUMN_2 = 230, IMAGE_COLUMN_3 = 120;
constexpr double IMAGE_ROW_1 = -140, IMAGE_ROW_2 = 30, IMAGE_ROW_3 = 200;
constexpr int kMostInOneColumn = 3;

double TextWidth(int images) {
  if (images == 0) return TEXT_WIDTH_3;
  return images <= kMostInOneColumn ? TEXT_WIDTH_2 : TEXT_WIDTH_1;
}

// A few pictures stand in one column; more stand in pairs, with an odd last one in the middle.
Point ImagePosition(int index, int images) {
  constexpr double kRows[] = {IMAGE_ROW_1, IMAGE_ROW_2, IMAGE_ROW_3};
  if (images <= kMostInOneColumn) return {IMAGE_COLUMN_3, kRows[index]};
  if (index % 2 == 1) return {IMAGE_COLUMN_2, kRows[index / 2]};
  return {index == images - 1 ? IMAGE_COLUMN_3 : IMAGE_COLUMN_1, kRows[index / 2]};
}

std::string ImageNode(Name kind, int place) { return Cat(kind, "_int_strategy_guide_page_image_", place); }
std::string RowNode(Name kind, int row) { return Cat(kind, "_int_strategy_guide_toc_chapter_", row); }

// Makes each paragraph a dashed line.
std::string Dashed(std::string text) {
  constexpr std::string_view kBreak = "&nl&";
  for (auto at = text.find(kBreak); at != text.npos; at = text.find(kBreak, at))
    text.replace(at, kBreak.size(), "\n- ");
  return "- " + text;
}

// A whole path names a picture of the game itself; any other lies in "screens" beside the document.
std::string PicturePath(const std::string& document, const std::string& src) {
  const std::string name = src.substr(0, src.rfind('.'));
  return name.starts_with("assets/") ? name : Cat(document.substr(0, document.rfind('/')), "/screens/", name);
}

}  // namespace

void IntStrategyGuide::Init() {
  BindButton("close", [this] { Hide(); });
  BindButton("toc", [this] { TurnTo(kContentsPage); });
  BindButton("next", [this] { ButtonNextMouseDown(); });
  BindButton("prev", [this] { ButtonPrevMouseDown(); });
  for (int place = 1; place <= kImagePlaces; ++place) {
    OnPress(ImageNode("obj", place), [this, place] { ImageShow(place); });
    HoverGlow{.focus = ImageNode("grd", place) + "_focus"}.Bind(*this, ImageNode("obj", place));
  }
  for (int row = 1; row <= kContentsRows; ++row)
    HoverGlow{.focus = RowNode("spr", row) + "_focus"}.Bind(*this, RowNode("obj", row));
  OnPress(kImageWindow, [this] { interface().WindowHide(kImageWindow); });
  OnHover(
      kImageWindow, [this] { SelectPointerImage(CURSOR_DOWN); },
      [this] { SelectPointerImage(CURSOR_DEFAULT); });
  scene.ClearNodeParent(root());
}

void IntStrategyGuide::BindButton(Name button, Callback press) {
  const std::string node = Cat("btn_int_strategy_guide_button_", button);
  OnPress(node, std::move(press));
  HoverGlow{.focus = Cat("spr_int_strategy_guide_button_", button, "_focus")}.Bind(*this, node);
}

void IntStrategyGuide::ReadDocument() {
  const std::string path = "assets/guide/guide";
  auto document = host.assets.ParseGuideDocument(Cat(path, "_", port().ios_lang(), ".xml"));
  if (!document) document = host.assets.ParseGuideDocument(path + ".xml");
  if (!document) {
    host.diagnostics.ContentFault("no guide document", path);
    return;
  }

  toc_header_ = document->toc.header;
  for (const std::string& title : document->toc.chapters) toc_data_.push_back({title});
  for (const GuideDocument::Chapter& chapter : document->chapters) {
    const auto row = std::ranges::find(toc_data_, chapter.header, &ContentsRow::text);
    if (row != toc_data_.end()) row->page = PageCount() + 1;
    for (const GuideDocument::Page& source : chapter.pages) {
      Page& page = pages_data_.emplace_back(Page{chapter.header, Dashed(source.text)});
      for (const auto& image : source.images) page.images.push_back(PicturePath(path, image.src));
    }
  }
}

void IntStrategyGuide::Show(int page) {
  if (std::exchange(active_, true)) return;
  for (const Name group : {kContentsGroup, kPageGroup, kEmptyGroup}) {
    scene.StopTween(group, Channel::alp);
    scene.SetSceneProps(group, {prop::alp = 0});
    SetLive(group, false);
  }
  shown_group_ = {};
  // The book covers the screen; a remark made before it opened would lie across its titles.
  interface().BBTHide();
  scene.SetNodeParent(root(), HudWidgetHub);
  if (!std::exchange(document_read_, true)) ReadDocument();
  TurnTo(page);

  SetLive(root(), true);
  interface().AddIntToList(root());
  Fade(kBook, 0, 1, kWidgetFadeSeconds, [this] { scene.SetSceneProps(kBook, {prop::input = true}); });
  PlaySfx("common/audio/aud_pask_journal_open");
  covered_room_ = room().GetCurrent();
  scene.SetSceneProps(covered_room_, {prop::active = false});
}

void IntStrategyGuide::Hide() {
  if (!std::exchange(active_, false)) return;
  scene.SetSceneProps(kBook, {prop::input = false});
  interface().RemoveIntFromList();
  Fade(kBook, 1, 0, kWidgetFadeSeconds, [this] {
    SetLive(root(), false);
    scene.ClearNodeParent(root());
    port().ReleasePictures(root());
    timers().HoldTimer(false);
  });
  PlaySfx("common/audio/aud_pask_journal_close");
  scene.SetSceneProps(covered_room_, {prop::active = true});
}

// The contents lie between the last page and the first.
void IntStrategyGuide::ButtonNextMouseDown() {
  if (current_page_num_ == kContentsPage) return TurnTo(1);
  TurnTo(current_page_num_ == kEmptyPage ? kContentsPage : current_page_num_ + 1);
}

void IntStrategyGuide::ButtonPrevMouseDown() {
  if (current_page_num_ == kContentsPage) return TurnTo(PageCount());
  TurnTo(current_page_num_ > 1 ? current_page_num_ - 1 : kContentsPage);
}

void IntStrategyGuide::TurnTo(int page) {
  current_page_num_ = page < kContentsPage || page > PageCount() ? kContentsPage : page;
  if (shown_group_.empty()) return ShowCurrentPage();
  scene.SetSceneProps(shown_group_, {prop::input = false});
  FadeTo(
      shown_group_, 0, PAGE_CHANGE_ANIM_TIME,
      [this] {
        SetLive(shown_group_, false);
        ShowCurrentPage();
      },
      kEaseIn);
}

void IntStrategyGuide::ShowCurrentPage() {
  const int number = current_page_num_;
  std::string title;
  if (number == kContentsPage) {
    shown_group_ = kContentsGroup;
    title = toc_header_;
    FillContents();
  } else if (number == kEmptyPage) {
    shown_group_ = kEmptyGroup;
  } else {
    shown_group_ = kPageGroup;
    title = pages_data_[number - 1].header;
    FillPage(pages_data_[number - 1]);
  }
  profile_data.strategy_guide_page = number;
  scene.SetScenePropsBatch({{"txt_int_strategy_guide_title", {prop::text = title}},
                            {"txt_int_strategy_guide_count",
                             {prop::text = number == kContentsPage ? "" : Cat(number, "/", PageCount())}},
                            {shown_group_, {prop::active = true, prop::visible = true}}});
  FadeTo(
      shown_group_, 1, PAGE_CHANGE_ANIM_TIME,
      [this] { scene.SetSceneProps(shown_group_, {prop::input = true}); }, kEaseOut);
  PlaySfx("common/audio/aud_turn_page");
}

void IntStrategyGuide::FillContents() {
  int number = 0;
  for (const ContentsRow& row : toc_data_) {
    const std::string node = RowNode("obj", ++number);
    const NodeProps* props = scene.GetSceneProps(node);
    if (!props || !props->visible) {
      HostLog(Cat("[ interface.ERROR ][ int_strategy_guide ] Object < ", node, " > missing!"));
      continue;
    }
    scene.SetSceneProps(RowNode("txt", number), {prop::text = row.text});
    const Size size = scene.DrawSize(RowNode("txt", number));
    scene.SetSceneProps(
        node, {prop::inputrect_init = true, prop::inputrect_x = -size.w / 2, prop::inputrect_y = -size.h / 2,
               prop::inputrect_w = size.w, prop::inputrect_h = size.h});
    OnPress(node, [this, page = row.page] { TurnTo(page); });
  }
}

void IntStrategyGuide::FillPage(const Page& page) {
  const int images = std::min(static_cast<int>(page.images.size()), kImagePlaces);
  scene.SetSceneProps(kPageText, {prop::maxwidth = TextWidth(images), prop::text = page.text});
  scene.SetSceneProps(kPageText, {prop::drawoff_y = scene.DrawSize(kPageText).h / 2});
  for (int index = 0; index < kImagePlaces; ++index) {
    const std::string place = ImageNode("obj", index + 1);
    SetLive(place, index < images);
    if (index >= images) continue;
    const Point at = ImagePosition(index, images);
    scene.SetSceneProps(place, {prop::pos_x = at.x, prop::pos_y = at.y});
    scene.SetSceneProps(ImageNode("spr", index + 1), {prop::res = page.images[index]});
  }
}

void IntStrategyGuide::ImageShow(int place) {
  scene.SetSceneProps("spr_int_strategy_guide_image", {prop::res = scene.Props(ImageNode("spr", place)).res});
  interface().WindowShow({.window_name = std::string(kImageWindow),
                          .window_pos_beg = scene.GetNodePosition(ImageNode("obj", place))});
}

}  // namespace qm
