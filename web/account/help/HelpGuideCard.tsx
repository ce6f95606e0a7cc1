import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import { formatGuideDate, type HelpGuideView } from './guideHelpers';

export interface HelpGuideCardProps {
  guide: HelpGuideView;
  sectionId: string;
  onClick: () => void;
}

const TONES = new Set(['get-started', 'release']);

/** One guide in the help centre's grid, coloured by its section. */
export function HelpGuideCard({ guide, sectionId, onClick }: HelpGuideCardProps) {
  const tone = TONES.has(sectionId) ? sectionId : 'learning-guides';
  return (
    <button
      type="button"
      className={`help-content-card help-content-card--${tone}`}
      aria-label={`Open guide: ${guide.title}`}
      onClick={onClick}
    >
      <span className="help-content-card-title">{guide.title}</span>
      <span className="help-content-card-description">{guide.description}</span>
      <span className="help-content-card-footer">
        <span className="help-content-card-date">{guide.publishedDate ? formatGuideDate(guide.publishedDate) : null}</span>
        <span className="help-content-card-action">
          Watch Guide <ArrowForwardIcon fontSize="inherit" />
        </span>
      </span>
    </button>
  );
}
