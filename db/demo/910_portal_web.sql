-- The portal's account works only through the routines that take a supplier's link
-- (910_portal_web.sql): the demo's users file makes every demo login a member of the application
-- role, which the portal's page must not be.
REVOKE korva_user FROM korva_web;
