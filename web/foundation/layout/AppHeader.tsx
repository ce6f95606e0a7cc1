import MenuIcon from '@mui/icons-material/Menu';
import Button from '@mui/material/Button';
import IconButton from '@mui/material/IconButton';
import { useTheme } from '@mui/material/styles';
import Tooltip from '@mui/material/Tooltip';
import useMediaQuery from '@mui/material/useMediaQuery';
import { useState } from 'react';
import { Link, useLocation, useNavigate } from 'react-router';
import { useUser } from '../auth/sdk';
import { useSignOutUser } from '../auth/signOutUser';
import { brandLogo } from '../records';
import { useAppDispatch, useAppSelector } from '../store/hooks';
import { selectCurrentUser } from '../store/selectors';
import { setSearchQuery } from '../store/spacesSlice';
import { AccountAvatar } from './AccountAvatar';
import { AccountMenu } from './AccountMenu';
import type { AccountEntry } from './accountEntries';
import { AddMenu, type AddMenuChoice } from './AddMenu';
import { HeaderDrawer } from './HeaderDrawer';
import { HelpMenu } from './HelpMenu';
import { NavButton } from './NavButton';
import { OnFirstOpen } from './OnFirstOpen';
import { NAV_ENTRIES, helpSectionPath, isNavEntryActive } from './navEntries';
import { useHeaderSlots, type HelpSection } from './headerSlots';
import { SpaceSearchBox } from './SpaceSearchBox';
import { useChooseSearchOption } from './useChooseSearchOption';
import { useHeaderStartup } from './useHeaderStartup';
import { useSpaceSearch } from './useSpaceSearch';

type HeaderLayout = 'wide' | 'medium' | 'narrow';

/**
 * The header of every signed-in screen: one row from 900 px, two rows from
 * 600 px, three below, with a drawer for the narrow windows.
 */
export function AppHeader() {
  const theme = useTheme();
  const atLeastMedium = useMediaQuery(theme.breakpoints.up('md'), { noSsr: true });
  const atLeastSmall = useMediaQuery(theme.breakpoints.up('sm'), { noSsr: true });
  const layout: HeaderLayout = atLeastMedium ? 'wide' : atLeastSmall ? 'medium' : 'narrow';

  const navigate = useNavigate();
  const { pathname } = useLocation();
  const dispatch = useAppDispatch();
  const { AddLinksModal, DiscountDialog, ProductDemoDialog, helpSections } = useHeaderSlots();
  const { user } = useUser();
  const currentUser = useAppSelector(selectCurrentUser);
  const signOut = useSignOutUser();
  useHeaderStartup(user?.email);

  const search = useSpaceSearch();
  const chooseSearchOption = useChooseSearchOption();

  const [accountAnchor, setAccountAnchor] = useState<HTMLElement | null>(null);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [discountOpen, setDiscountOpen] = useState(false);
  const [demoOpen, setDemoOpen] = useState(false);
  const [addLinks, setAddLinks] = useState({ open: false, playlist: false });

  const runAccountEntry = (entry: AccountEntry) => {
    if (entry.path) navigate(entry.path);
    else signOut();
  };
  const openHelpSection = (section: HelpSection) => navigate(helpSectionPath(section.id));
  const chooseAdd = (choice: AddMenuChoice) => {
    if (choice === 'create-space') navigate('/create-space');
    else setAddLinks({ open: true, playlist: choice === 'add-playlist' });
  };

  const logo = (
    <Link to="/" className="app-header-logo">
      <img className="app-header-logo-image" src={brandLogo} alt="Brambleworth" />
    </Link>
  );
  const searchBox = (
    <SpaceSearchBox
      value={search.text}
      onSearch={(text) => dispatch(setSearchQuery(text))}
      options={search.options}
      onSelectOption={(option) => void chooseSearchOption(option)}
      isLoading={search.isSearching}
    />
  );
  const avatar = <AccountAvatar picture={user?.picture} name={user?.name ?? currentUser?.name} onOpen={setAccountAnchor} />;
  const menuButton = (
    <IconButton className="app-header-menu-button" aria-label="Open menu" onClick={() => setDrawerOpen(true)}>
      <MenuIcon />
    </IconButton>
  );
  const navGroup = (compact: boolean) => (
    <nav className={compact ? 'app-header-nav app-header-nav--compact' : 'app-header-nav'} aria-label="Main">
      {NAV_ENTRIES.map((entry) => {
        const button = (
          <NavButton
            key={entry.path}
            icon={<entry.Icon />}
            label={entry.label}
            active={isNavEntryActive(entry.path, pathname)}
            onClick={() => navigate(entry.path)}
          />
        );
        return compact ? (
          <Tooltip key={entry.path} title={entry.label}>
            {button}
          </Tooltip>
        ) : (
          button
        );
      })}
      <HelpMenu sections={helpSections} onChoose={openHelpSection} compact={compact} />
    </nav>
  );
  const addMenu = <AddMenu onChoose={chooseAdd} />;

  return (
    <header className={`app-header app-header--${layout}`} data-layout={layout}>
      {layout === 'wide' ? (
        <div className="app-header-row app-header-row--main">
          {logo}
          {searchBox}
          {navGroup(false)}
          <div className="app-header-actions">
            <Tooltip title="Click to upgrade!">
              <Button className="app-header-promo" variant="contained" onClick={() => setDiscountOpen(true)}>
                🎉 50% off - First Time!
              </Button>
            </Tooltip>
            <Button className="app-header-demo" variant="outlined" onClick={() => setDemoOpen(true)}>
              Product Demo
            </Button>
            {addMenu}
            {avatar}
          </div>
        </div>
      ) : (
        <>
          <div className="app-header-row app-header-row--main">
            {menuButton}
            {logo}
            {layout === 'medium' ? searchBox : <span className="app-header-spacer" />}
            {avatar}
          </div>
          {layout === 'narrow' ? <div className="app-header-row app-header-row--search">{searchBox}</div> : null}
          <div className="app-header-row app-header-row--tools">
            {navGroup(true)}
            {addMenu}
          </div>
        </>
      )}
      <AccountMenu anchor={accountAnchor} onClose={() => setAccountAnchor(null)} onChoose={runAccountEntry} />
      {layout === 'wide' ? null : (
        <HeaderDrawer
          open={drawerOpen}
          pathname={pathname}
          helpSections={helpSections}
          onClose={() => setDrawerOpen(false)}
          onNavigate={(entry) => navigate(entry.path)}
          onHelpSection={openHelpSection}
          onAccountEntry={runAccountEntry}
        />
      )}
      <OnFirstOpen open={discountOpen}>
        <DiscountDialog open={discountOpen} onClose={() => setDiscountOpen(false)} />
      </OnFirstOpen>
      <OnFirstOpen open={demoOpen}>
        <ProductDemoDialog open={demoOpen} onClose={() => setDemoOpen(false)} />
      </OnFirstOpen>
      <OnFirstOpen open={addLinks.open}>
        <AddLinksModal
          open={addLinks.open}
          isAddPlaylistMode={addLinks.playlist}
          onClose={() => setAddLinks({ open: false, playlist: false })}
        />
      </OnFirstOpen>
    </header>
  );
}
