import { jsPDF } from 'jspdf';
import type { AnalysisBranch, QuestionAnalysis } from '../../foundation/records';
import { questionDetail, questionGroups } from './textExports';
import type { PictureRoom } from './pictureLimits';
import type { RenderedDiagram } from './renderMermaid';

/** What every document prints: the title (the export's base name), the resource's link, and the footer's web address. */
export interface DocumentHead {
  title: string;
  link: string | null | undefined;
  productWebUrl: string;
}

const PAGE_HEIGHT = 297;
const LEFT = 20;
const GREY = 128;
const MUTED = 100;

type FontStyle = 'normal' | 'bold' | 'italic';

/**
 * An A4 portrait document in millimetres with a running baseline `y` and at
 * most one open box, which a page break outlines on the earlier page and
 * continues on the next.
 */
class PageWriter {
  readonly doc = new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' });
  y: number;
  private boxTop: number | null = null;

  constructor(
    y: number,
    private readonly newPageY: number,
  ) {
    this.y = y;
    this.doc.setFont('helvetica', 'normal');
  }

  font(size: number, style: FontStyle = 'normal', grey: number | null = null) {
    this.doc.setFont('helvetica', style);
    this.doc.setFontSize(size);
    if (grey === null) this.doc.setTextColor(0, 0, 0);
    else this.doc.setTextColor(grey, grey, grey);
  }

  split(text: string, width: number): string[] {
    return this.doc.splitTextToSize(text, width) as string[];
  }

  breakPage() {
    if (this.boxTop !== null) this.outline();
    this.doc.addPage();
    this.y = this.newPageY;
    if (this.boxTop !== null) this.boxTop = this.y - 5;
  }

  breakAbove(limit: number) {
    if (this.y > limit) this.breakPage();
  }

  /** Writes lines at x, `step` apart, breaking the page before a line when y passes `limit`. */
  lines(lines: string[], x: number, step: number, limit: number | null = null) {
    for (const line of lines) {
      if (limit !== null) this.breakAbove(limit);
      this.doc.text(line, x, this.y);
      this.y += step;
    }
  }

  openBox() {
    this.boxTop = this.y - 5;
  }

  closeBox() {
    this.outline();
    this.boxTop = null;
  }

  private outline() {
    const top = this.boxTop ?? this.y - 5;
    this.doc.setDrawColor(GREY, GREY, GREY);
    this.doc.setLineWidth(0.5);
    this.doc.rect(15, top - 5, 180, this.y - top + 10);
  }

  /** The footer of every page: the product's address at the left margin, "Page p of n" ending 20 mm from the right edge. */
  footers(productWebUrl: string) {
    const pages = this.doc.getNumberOfPages();
    const footerY = PAGE_HEIGHT - 10;
    for (let page = 1; page <= pages; page += 1) {
      this.doc.setPage(page);
      this.font(10, 'normal', GREY);
      this.doc.text(`powered by ${productWebUrl}`, LEFT, footerY);
      const pageText = `Page ${page} of ${pages}`;
      this.doc.text(pageText, 190 - this.doc.getTextWidth(pageText), footerY);
    }
  }

  link(link: string | null | undefined, limit: number | null) {
    if (!link) return;
    this.font(10, 'normal', MUTED);
    this.lines(this.split(link, 170), LEFT, 6, limit);
    this.font(this.doc.getFontSize());
    this.y += 4;
  }
}

/** The map page up to its picture: the title and the link. */
function mapPage(head: DocumentHead): PageWriter {
  const page = new PageWriter(25, 25);
  page.font(18, 'bold');
  page.lines(page.split(head.title, 170), LEFT, 10, 270);
  page.link(head.link, 272);
  page.y += 10;
  return page;
}

/** The room below y for the map's picture: the text width, and the height down to 30 mm above the bottom edge. */
function pictureRoom(page: PageWriter): PictureRoom {
  return { width: 170, height: PAGE_HEIGHT - page.y - 30 };
}

/** The room the map page leaves its picture, in millimetres. */
export function mapPictureRoom(head: DocumentHead): PictureRoom {
  return pictureRoom(mapPage(head));
}

/** The map page: the title, the link, and the diagram scaled to fit the page's width and what is left of its height. */
export function mapDocument(head: DocumentHead, diagram: RenderedDiagram): jsPDF {
  const page = mapPage(head);
  const room = pictureRoom(page);
  const scale = Math.min(room.width / diagram.width, room.height / diagram.height, 1);
  page.doc.addImage(diagram.dataUrl, 'PNG', LEFT, page.y, diagram.width * scale, diagram.height * scale, undefined, 'FAST');
  page.footers(head.productWebUrl);
  return page.doc;
}

/** The highlights: one box per branch with its sub-branches and their references. */
export function highlightsDocument(head: DocumentHead, root: string | undefined, branches: AnalysisBranch[]): jsPDF {
  const page = new PageWriter(20, 30);
  page.font(14);
  page.lines(page.split(head.title, 170), LEFT, 8);
  page.link(head.link, null);
  page.y += 6;
  page.font(14);
  page.doc.text(root || 'Highlights', LEFT, page.y);
  page.y += 12;
  branches.forEach((branch, i) => {
    page.breakAbove(250);
    page.openBox();
    page.font(16, 'bold');
    const heading = page.split(`${i + 1}. ${branch.name || `Branch ${i + 1}`}`, 170);
    page.lines(heading.map((line, n) => (n === 0 ? line : `    ${line}`)), LEFT, 10);
    for (const sub of branch.subbranches ?? []) {
      page.breakAbove(268);
      if (sub.interest_type) {
        page.font(12, 'italic');
        page.doc.text(sub.interest_type, 30, page.y);
        page.y += 8;
      }
      if (sub.name) {
        page.font(14, 'bold');
        page.lines(page.split(sub.name, 130), 40, 8);
      }
      for (const reference of sub.references ?? []) {
        page.breakAbove(270);
        page.font(12);
        const lines = page.split(`• ${reference}`, 130);
        page.lines(lines.map((line, n) => (n === 0 ? line : `  ${line}`)), 50, 6);
      }
      page.y += 8;
    }
    page.closeBox();
    page.y += 15;
  });
  page.footers(head.productWebUrl);
  return page.doc;
}

/** The questions: one box per category that holds questions, each question with its time and reasoning. */
export function questionsDocument(head: DocumentHead, questions: QuestionAnalysis): jsPDF {
  const page = new PageWriter(25, 25);
  page.font(14);
  page.lines(page.split(head.title, 170), LEFT, 8, 270);
  page.link(head.link, 272);
  page.y += 6;
  page.font(14);
  page.doc.text('Questions', LEFT, page.y);
  page.y += 12;
  for (const group of questionGroups(questions)) {
    page.breakAbove(255);
    page.openBox();
    page.font(14, 'bold');
    page.doc.text(group.title, LEFT, page.y);
    page.y += 10;
    for (const question of group.questions) {
      page.breakAbove(268);
      page.font(11);
      page.lines(page.split(`• ${question.text}`, 160), 25, 6, 275);
      const detail = questionDetail(question);
      if (detail !== null) {
        page.font(9, 'normal', MUTED);
        page.lines(page.split(`  ${detail}`, 155), 30, 5, 275);
      }
      page.font(11);
      page.y += 4;
    }
    page.closeBox();
    page.y += 15;
  }
  page.footers(head.productWebUrl);
  return page.doc;
}
