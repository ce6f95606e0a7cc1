import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import FilterListIcon from '@mui/icons-material/FilterList';
import { useState } from 'react';
import { useSearchParams } from 'react-router';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { HelpGuideCard } from './HelpGuideCard';
import { helpSections, type HelpSection } from './helpSections';

function currentSection(id: string | null): HelpSection {
  return helpSections.find((section) => section.id === id) ?? helpSections[0];
}

/** The help centre: the sections in a sidebar, a section's guides as cards, a chosen guide in a frame. */
export function HelpCenterPage() {
  const [searchParams, setSearchParams] = useSearchParams();
  const section = currentSection(searchParams.get('section'));
  // The chosen guide belongs to the section it was chosen in, so any change of
  // section (the sidebar, the header's help menu, the address) leaves the list.
  const [chosen, setChosen] = useState<{ sectionId: string; guideId: string } | null>(null);
  const guide = chosen?.sectionId === section.id ? section.guides.find((g) => g.id === chosen.guideId) : undefined;
  // The narrow layout's panel starts open, so the sections are the first thing seen there.
  const [panelOpen, setPanelOpen] = useState(true);

  const chooseSection = (id: string) => {
    setSearchParams({ section: id });
    setChosen(null);
    setPanelOpen(false);
  };

  return (
    <div className="help-center">
      {panelOpen ? <div className="help-center-backdrop" aria-hidden="true" onClick={() => setPanelOpen(false)} /> : null}
      <aside className={`help-center-sidebar${panelOpen ? ' help-center-sidebar--open' : ''}`} aria-label="Help sections">
        <p className="help-center-sidebar-label">Help Center</p>
        {helpSections.map((item) => (
          <button
            key={item.id}
            type="button"
            className={`help-center-section${item.id === section.id ? ' active' : ''}`}
            aria-current={item.id === section.id ? 'page' : undefined}
            onClick={() => chooseSection(item.id)}
          >
            <span className="help-center-section-icon">{item.icon}</span>
            <span className="help-center-section-title">{item.title}</span>
            {item.guides.length > 0 ? <span className="help-center-section-count">{item.guides.length}</span> : null}
          </button>
        ))}
      </aside>
      <section className="help-center-main">
        <header className="help-center-header">
          <button
            type="button"
            className="help-center-filter"
            aria-label="Toggle help sections"
            aria-expanded={panelOpen}
            onClick={() => setPanelOpen((open) => !open)}
          >
            <FilterListIcon fontSize="small" />
          </button>
          {guide ? (
            <>
              <button type="button" className="help-center-back" onClick={() => setChosen(null)}>
                <ArrowBackIcon fontSize="small" /> Back to list
              </button>
              <h1 className="help-center-title">{guide.title}</h1>
            </>
          ) : (
            <h1 className="help-center-title">{section.title}</h1>
          )}
        </header>
        {guide ? (
          <iframe
            key={guide.embedUrl}
            className="help-center-frame"
            src={guide.embedUrl}
            title={guide.title}
            allowFullScreen
            sandbox={FRAME_SANDBOX.guide}
          />
        ) : (
          <div className="help-center-grid">
            {section.guides.map((item) => (
              <HelpGuideCard
                key={item.id}
                guide={item}
                sectionId={section.id}
                onClick={() => setChosen({ sectionId: section.id, guideId: item.id })}
              />
            ))}
          </div>
        )}
      </section>
    </div>
  );
}
